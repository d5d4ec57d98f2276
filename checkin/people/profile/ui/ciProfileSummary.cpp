/*
 * Shows a person's picture, name, family and record stamps in one narrow panel, and collects the
 * edits made to the picture and the unlisted check box. The labels and editors carry field
 * numbers, so loading hands a widget and a row to FillProfileLabels: the whole panel for a person,
 * only the label part after a save. Every picture command ends in SetPicture, which updates the
 * editor, the bytes kept for saving and the choice between image and button. Unsaved state lives
 * in the two editors: Edited asks them, AddChangesTo copies what was modified, and MarkSaved
 * accepts their values after a save.
 */
#include "checkin/people/profile/ui/ciProfileSummary.h"

#include "checkin/frame/ui/ciFileDialogs.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/editors/ciFieldLabels.h"
#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/fields/ui/ciFieldFrames.h"
#include "checkin/people/profile/ciProfileFields.h"
#include "common/bindings/TOLMImageDLL.h"
#include "common/data/VXVirtualTable.h"
#include "common/system/VXFiles.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"

#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace harbane::checkin {
namespace {

constexpr QSize PictureSize(170, 170);

QString RelationshipText(TVisitorType type)
{
    // Types without a caption of their own, vtOther among them, give an empty text, so the
    // relationship label stays blank for them.
    switch (type) {
    case TVisitorType::vtHead:
        return TProfileSummary::tr("Head of Household");
    case TVisitorType::vtSpouse:
        return TProfileSummary::tr("Spouse");
    case TVisitorType::vtSon:
        return TProfileSummary::tr("Son");
    case TVisitorType::vtDaughter:
        return TProfileSummary::tr("Daughter");
    default:
        return {};
    }
}

QLabel* Stamp(int fieldID, const QString& format)
{
    auto* label = new TValueLabel(fieldID, format);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

TProfileSummary::TProfileSummary(const TFieldContext& context, QWidget* parent)
    : QWidget(parent),
      FContext(context),
      FImage(Named<TImageEdit>("imgPicture")),
      FAddPicture(Named<QToolButton>("btnAddPicture")),
      FUnlisted(Named<TCheckEdit>("chkUnlistPhoto", tr("Unlisted Photo"))),
      FName(Named<QLabel>("lblName"))
{
    FImage->SetOptions({.Center = true, .Stretch = true, .Proportional = true});
    FImage->setFixedSize(PictureSize);
    FImage->setAccessibleName(tr("Picture"));
    FAddPicture->setText(tr("Add Picture"));
    FAddPicture->setIcon(Icon("person-fill"));
    FAddPicture->setIconSize({120, 120});
    FAddPicture->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FAddPicture->setFixedSize(PictureSize);
    FUnlisted->DBFieldID = field::UnlistedPhoto;
    FUnlisted->ClearValue();

    QFont large = Bold(font());
    large.setPointSizeF(large.pointSizeF() * 1.3);
    FName->setFont(large);
    FName->setTextFormat(Qt::PlainText);
    // StartNewPerson finds this label and the relationship label again by their object names, so
    // these names must stay the same in both places.
    auto* family = Named<TValueLabel>("lblFamilyName", field::FamilyName);
    family->DBDataType = TDataType::dtFamily;
    auto* relationship = Named<TValueLabel>("lblRelationship", field::Relationship);
    relationship->DBDataStyle = TDataStyle::cbxKey;
    for (QLabel* label : std::initializer_list<QLabel*>{FName, family, relationship}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
    }

    const Column labels{
        FName,
        family,
        relationship,
        Space(16),
        Stamp(field::CreatedDate, tr("Created Date: %1")),
        Stamp(field::CreatedBy, tr("By: %1")),
        Space(4),
        Stamp(field::UpdatedDate, tr("Updated Date: %1")),
        Stamp(field::UpdatedBy, tr("By: %1")),
    };
    // The labels get a widget of their own so that LoadLabels can refresh them alone. Filling the
    // whole panel instead would also reach the picture and the check box.
    FLabels = labels.Spacing(3).AsWidget();
    const auto centred = [](QWidget* control) { return Align(control, Qt::AlignHCenter); };
    SetContent(this, Column{centred(FImage), centred(FAddPicture), centred(FUnlisted), FLabels, Stretch()}.Margins(0));
    AddPictureCommands();
    // Both picture controls are in the layout at the same size; this hides one of them before the
    // panel is first shown.
    ShowPictureOrButton();
}

void TProfileSummary::AddPictureCommands()
{
    const auto command = [this](const QString& name, const QString& caption, std::function<void()> action) {
        auto* item = Named<QAction>(name, caption, this);
        OnClick(item, std::move(action));
        return item;
    };
    const auto select = [this] { TakePicture(ChoosePictureFile(this, false)); };
    // Deleting takes the same path as choosing a picture: the empty array goes into the editor and
    // into FNewPicture, and the button takes the image's place.
    const QList<QAction*> commands{
        command("mnDeletePicture", tr("Delete Picture"), [this] { SetPicture({}); }),
        command("mnSelectPicture", tr("Select Another Picture..."), select),
        command("mnCaptureImage", tr("Capture Image..."), [this] { TakePicture(CaptureImageToTempJpeg({})); }),
    };
    // Image and button are never visible together, so each gets a menu of its own. The three
    // actions in both menus are the same objects; they belong to the panel, as addActions does not
    // take ownership.
    for (QWidget* control : std::initializer_list<QWidget*>{FImage, FAddPicture}) {
        auto* menu = new QMenu(control);
        menu->addActions(commands);
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        // The requested point is in the control's own coordinates, while popup expects a place on
        // the screen.
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](const QPoint& place) { menu->popup(control->mapToGlobal(place)); });
    }
    OnClick(FAddPicture, select);
}

void TProfileSummary::LoadData(const TRecord& row)
{
    FillProfileLabels(*this, FContext, row);
    // The row decides whether there is a picture, so the choice between image and button is made
    // again once the editor is filled.
    ShowPictureOrButton();
}

void TProfileSummary::LoadLabels(const TRecord& row)
{
    FillProfileLabels(*FLabels, FContext, row);
}

// Sets only the two labels that no stored row can supply yet. A son who joins a family named Baker
// shows "Baker" and "Son"; without a head the family name is blank.
void TProfileSummary::StartNewPerson(TVisitorType type, const std::optional<TRecord>& head)
{
    findChild<QLabel*>("lblFamilyName")->setText(head ? head->FieldAsString("fam_fam_name") : QString());
    findChild<QLabel*>("lblRelationship")->setText(RelationshipText(type));
}

void TProfileSummary::SetName(const QString& name)
{
    FName->setText(name);
}

void TProfileSummary::TakePicture(const std::optional<QString>& fileName)
{
    if (!fileName)
        return;
    // Removes the file on every way out, also when reading it or setting the picture throws.
    // Callers must pass only a file that may be given up. The guard comes after the test above
    // because it dereferences the optional.
    const auto removal = qScopeGuard([&] { QFile::remove(*fileName); });
    SetPicture(ReadFileBytes(*fileName));
}

void TProfileSummary::SetPicture(const QByteArray& jpeg)
{
    // The editor must have the picture before ShowPictureOrButton runs, which looks at the editor
    // and not at these bytes.
    FImage->SetEditValue(jpeg);
    FNewPicture = jpeg;
    ShowPictureOrButton();
}

void TProfileSummary::ShowPictureOrButton()
{
    FImage->setVisible(!FImage->Picture().isNull());
    FAddPicture->setVisible(FImage->Picture().isNull());
}

bool TProfileSummary::Edited() const
{
    return FImage->EditModified() || FUnlisted->EditModified();
}

// FNewPicture is not cleared by loading or saving, so it can still hold the bytes of an earlier
// edit. It counts only while the image editor reports a change; fields that were not modified are
// left untouched in `changes`.
void TProfileSummary::AddChangesTo(TProfileChanges& changes) const
{
    if (FImage->EditModified())
        changes.Picture = FNewPicture;
    if (FUnlisted->EditModified())
        changes.PhotoUnlisted = FUnlisted->isChecked();
}

// To be called only once the changes are stored. Accepting the values earlier would hide unsaved
// edits from Edited, and the window could be left without a question.
void TProfileSummary::MarkSaved()
{
    FImage->AcceptValue();
    FUnlisted->AcceptValue();
}

} // namespace harbane::checkin
