/*
 * Offers the kiosk backgrounds in one dialog with two layouts: one picks an image for the kiosk,
 * the other adds and deletes images and sets the default. The constructor builds the layout for
 * its mode and then fills the list through LoadImages, which ends in ShowCurrentImage to bring
 * buttons and preview up to date. Each list item carries its image's ID, and CurrentImageID reads
 * it back for the preview, the edits and ciChooseKioskImage. Edits go straight to the image system
 * and reload the list, so they stand however the dialog is closed.
 */
#include "checkin/checkin/kiosk/ui/frmKioskImages.h"

#include "checkin/checkin/kiosk/ciKioskImages.h"
#include "checkin/checkin/kiosk/ciKioskPictures.h"
#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciFileDialogs.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"
#include "common/ui/forms/VXSplitterState.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>

namespace harbane::checkin {
namespace {

constexpr QSize ThumbnailSize(208, 130);
constexpr int ImageIDRole = Qt::UserRole;

QIcon Thumbnail(const QImage& picture)
{
    // A picture that can't be loaded still gets an icon, so its item stays visible and can be
    // selected.
    if (picture.isNull())
        return Icon("file-earmark-x");
    const QPixmap thumbnail = QPixmap::fromImage(CropToFill(picture, ThumbnailSize));
    QIcon icon(thumbnail);
    // Qt tints an icon's pixmap for a selected item unless it is given one for that state; the
    // same pixmap keeps the colours true.
    icon.addPixmap(thumbnail, QIcon::Selected);
    return icon;
}

QPushButton* ToolButton(const QString& name, const QString& icon, const QString& caption, std::function<void()> action)
{
    auto* button = Named<QPushButton>(name, Icon(icon), caption);
    OnClick(button, std::move(action));
    return button;
}

} // namespace

TFormKioskImages::TFormKioskImages(TSelectionMode mode, const TKioskImageServices& services, QWidget* owner)
    : TCheckInBaseForm(owner), FServices(services), FThumbnails(Named<QListWidget>("Thumbnails"))
{
    setWindowTitle(tr("Manage Kiosk Images"));
    SetDefaultSize({960, 600});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    FThumbnails->setAccessibleName(tr("Kiosk images"));
    FThumbnails->setViewMode(QListView::IconMode);
    FThumbnails->setMovement(QListView::Static);
    FThumbnails->setResizeMode(QListView::Adjust);
    FThumbnails->setIconSize(ThumbnailSize);
    FThumbnails->setSpacing(6);
    FThumbnails->setMinimumWidth(ThumbnailSize.width() + 56);

    if (mode == TSelectionMode::smKiosk)
        LayOutForChoosing();
    else
        LayOutForManaging();
    // Comes last, because ShowCurrentImage works on the buttons and the preview that
    // LayOutForManaging creates.
    LoadImages();
}

void TFormKioskImages::LayOutForChoosing()
{
    TKioskButton* noImage = CommandButton("btnNoImage", tr("No Kiosk Image"), "slash-circle");
    TKioskButton* proceed = CommandButton("btnContinue", tr("Continue"), "check-lg", TButtonUseType::OK);
    noImage->SetPreferredSize({240, 64});
    QLabel* title = TouchLabel("lbTitle", 16, true, tr("Choose the image to use for the kiosk background."));
    SetContent(Column{title, Grow(FThumbnails), Buttons{noImage, proceed}.Spacing(TouchGap)}.Spacing(14).Margins(20));
    ColorTouchForm(*this);

    OnClick(proceed, [this] { accept(); });
    // With no current item, CurrentImageID returns NoImage. The dialog is accepted all the same,
    // so "no image" is a choice that ciChooseKioskImage stores, unlike a cancel.
    OnClick(noImage, [this] {
        FThumbnails->setCurrentItem(nullptr);
        accept();
    });
    connect(FThumbnails, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TFormKioskImages::LayOutForManaging()
{
    FPreview = Named<TVXImage>("Preview");
    FPreview->SetOptions({.Center = true, .Stretch = true, .Proportional = true});
    auto* previewPanel = new QWidget;
    // Qualified, because the form's own SetContent hides the free function inside its methods.
    harbane::SetContent(previewPanel, Column{tr("Preview"), Grow(FPreview)}.Margins({6, 0, 0, 0}));

    auto* splitter = Named<QSplitter>("SplitterKioskImages");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(FThumbnails);
    splitter->addWidget(previewPanel);
    splitter->setStretchFactor(1, 1);

    QPushButton* add = ToolButton("btnAdd", "plus-lg", tr("Add"), [this] { AddImage(); });
    QPushButton* remove = ToolButton("btnDelete", "trash", tr("Delete"), [this] { DeleteImage(); });
    QPushButton* setDefault = ToolButton("btnSetDefault", "star", tr("Set Default"), [this] { SetDefaultImage(); });
    // ShowCurrentImage disables these while no image is current. "Add" is left out, as it must
    // work on an empty list.
    FNeedAnImage = {remove, setDefault};
    QLabel* title = PlainLabel(tr("Here you can manage images that can be used as kiosk backgrounds. "
                                  "Choose an image from the list to preview it."));
    title->setWordWrap(true);
    SetContent(Column{title, Row{add, remove, setDefault, Stretch()}, Grow(splitter)});

    const auto splitterState = [this, splitter](TSettingsAction action) {
        SplitterState(*splitter, FServices.Config.CIUserPrefINI, action);
    };
    OnSignal(this, &TVXForm::FirstShown, this, [=] { splitterState(TSettingsAction::Load); });
    OnSignal(this, &QDialog::finished, this, [=] { splitterState(TSettingsAction::Save); });
    OnSignal(FThumbnails, &QListWidget::currentRowChanged, this, [this] { ShowCurrentImage(); });
}

int TFormKioskImages::CurrentImageID() const
{
    const QListWidgetItem* item = FThumbnails->currentItem();
    return item ? item->data(ImageIDRole).toInt() : TKioskImageSystem::NoImage;
}

void TFormKioskImages::LoadImages(std::optional<int> selectedID)
{
    const TWaitScope waiting(FServices.Wait, {.Caption = tr("Loading Images"),
                                              .TextLine1 = tr("Loading kiosk background images, please wait..."),
                                              .BarStyle = TWaitBarStyle::Marquee});
    // clear() and setCurrentItem() would otherwise emit currentRowChanged and load the preview
    // again for each change of selection during the fill.
    const QSignalBlocker loading(FThumbnails);
    FThumbnails->clear();
    for (const TKioskImage& image : FServices.Images.Images()) {
        auto* item = new QListWidgetItem(Thumbnail(FServices.Images.ciLoadKioskImage(image.ID)),
                                         image.IsDefault ? tr("Default") : tr("Image %1").arg(image.ID), FThumbnails);
        item->setData(ImageIDRole, image.ID);
        // The first item is made current at once as a fallback, and a match further down takes
        // over. With images 4, 7 and 9, of which 7 is the default, a plain reload ends on 7, while
        // a selectedID of 9 passes over 7 and ends on 9.
        if (FThumbnails->count() == 1 || (selectedID ? image.ID == selectedID : image.IsDefault))
            FThumbnails->setCurrentItem(item);
        FServices.Wait.StepIt();
    }
    // Called by hand, because the list's signals are still blocked here.
    ShowCurrentImage();
}

void TFormKioskImages::ShowCurrentImage()
{
    for (QPushButton* button : FNeedAnImage)
        button->setEnabled(FThumbnails->currentItem());
    if (FPreview)
        FPreview->SetPicture(FServices.Images.ciLoadKioskImage(CurrentImageID()));
}

void TFormKioskImages::AddImage()
{
    if (!RequireRight(FServices.Rights.bAddThemes, this))
        return;
    const std::optional<QString> edited = ChoosePictureFile(this, /*square=*/false);
    if (!edited)
        return;
    // The edited picture is a file that this method has to remove. The guard does so after
    // ciSaveImage has returned, and also when saving or reloading throws.
    const auto tidyUp = qScopeGuard([&] { QFile::remove(*edited); });
    LoadImages(FServices.Images.ciSaveImage(*edited));
}

void TFormKioskImages::DeleteImage()
{
    if (!FServices.Rights.bDeleteThemes) {
        InfoMessage(tr("User Security"),
                    tr("Your current user security level does not allow you to delete kiosk images."), {}, {}, this);
        return;
    }
    if (ConfirmYesNo(tr("Delete Image"), tr("Are you sure you want to delete the selected kiosk image?"), {}, this,
                     tr("Yes, delete the image"))
        != FirstButton)
        return;
    FServices.Images.ciDeleteImage(CurrentImageID());
    LoadImages();
}

void TFormKioskImages::SetDefaultImage()
{
    FServices.Images.ciSetDefaultImage(CurrentImageID());
    // The reload renews the captions, and without an ID it selects the image that has just become
    // the default.
    LoadImages();
}

void ciManageKioskImages(const TKioskImageServices& services, QWidget* owner)
{
    TFormKioskImages(TSelectionMode::smManage, services, owner).ShowModal();
}

bool ciChooseKioskImage(const TKioskImageServices& services, QWidget* owner)
{
    TFormKioskImages form(TSelectionMode::smKiosk, services, owner);
    if (form.ShowModal() != mrOk)
        return false;
    // Reached only after an accepted dialog, so a cancel leaves CurrentID as it was. The form is
    // closed but still alive, and its list still holds the selection.
    services.Images.CurrentID = form.CurrentImageID();
    return true;
}

} // namespace harbane::checkin
