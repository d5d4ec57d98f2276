/*
 * Lets the user pick a label template of one category from a list and shows its picture. The rows
 * and FTemplates have the same order and do not change after the constructor, so a row's index
 * also finds its entry. A new row, a call of Choose and a change of the enabled state all lead to
 * ShowPicture.
 */
#include "checkin/checkin/labels/ui/ciTemplateChooser.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXImage.h"

#include <QComboBox>

namespace harbane::checkin {

TTemplateChooser::TTemplateChooser(const QString& name, const QString& caption, const TReportLoader& catalogue,
                                   int categoryID)
    : FCatalogue(catalogue),
      FTemplates(LoadBadgeList(catalogue, categoryID, false)),
      FList(Named<QComboBox>(name)),
      FPicture(Named<TVXImage>(name + "Picture"))
{
    FList->setAccessibleName(caption);
    FList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const TBadgeInfoData& entry : FTemplates)
        FList->addItem(entry.BadgeName, entry.BadgeID);

    FPicture->SetOptions({.Center = true, .Proportional = true});
    FPicture->setFixedSize(336, 168);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    SetContent(frame, Row{FPicture}.Margins(0));

    SetContent(this, Column{FList, frame, Stretch()}.Margins(0));
    // Connected after the list is filled, because adding the first entry already selects it and
    // would load a picture too early.
    OnSignal(FList, &QComboBox::currentIndexChanged, this, [this] { ShowPicture(); });
}

void TTemplateChooser::Choose(int badgeID)
{
    // For an unknown id findData returns -1, which clears the selection. In an empty list row 0
    // does not exist, so none is chosen there either.
    FList->setCurrentIndex(badgeID > 0 ? FList->findData(badgeID) : 0);
    // The list sends no signal when the index stays the same, so the picture is also refreshed
    // here.
    ShowPicture();
}

const TBadgeInfoData* TTemplateChooser::Chosen() const
{
    const int index = FList->currentIndex();
    // Points into FTemplates, and so is valid as long as this widget.
    return index < 0 ? nullptr : &FTemplates[index];
}

void TTemplateChooser::changeEvent(QEvent* event)
{
    // Qt sends this event also when a parent is enabled or disabled, as happens with the panel
    // around the claim ticket chooser.
    if (event->type() == QEvent::EnabledChange)
        ShowPicture();
    QWidget::changeEvent(event);
}

void TTemplateChooser::ShowPicture()
{
    const TBadgeInfoData* chosen = Chosen();
    FPicture->SetPicture(chosen && isEnabled() ? LoadBadgePreview(FCatalogue, *chosen) : QImage());
}

} // namespace harbane::checkin
