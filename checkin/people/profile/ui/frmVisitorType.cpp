/*
 * Asks for a new person's place in a household with large buttons. Each answer stores its type in
 * FChosen and accepts the dialog, while Cancel rejects it. Ask runs the dialog and hands out
 * FChosen only after mrOk, so a cancelled dialog gives nothing instead of the initial vtNone.
 */
#include "checkin/people/profile/ui/frmVisitorType.h"

#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXKioskButton.h"

namespace harbane::checkin {
namespace {

TKioskButton* LargeButton(const QString& name, const QString& caption)
{
    auto* button = Named<TKioskButton>(name, caption);
    button->SetButtonType(TButtonType::Glyph);
    button->SetCenterText(true);
    button->setFixedSize(220, 72);
    return button;
}

} // namespace

TFormVisitorType::TFormVisitorType(bool offerHousehold, QWidget* owner) : TCheckInBaseForm(owner)
{
    setWindowTitle(tr("Add New Individual"));
    const auto choice = [this](const QString& name, const QString& caption, TVisitorType type) {
        TKioskButton* button = LargeButton(name, caption);
        // The type is captured by value because the click comes long after `choice` has returned.
        // It is stored before accept, since Ask reads it as soon as the dialog ends.
        OnClick(button, [this, type] {
            FChosen = type;
            accept();
        });
        return button;
    };
    TKioskButton* household = choice("btnHousehold", tr("Add Household"), TVisitorType::vtHead);
    // ShowMemberTypeDialog passes false: the button is then disabled but keeps its place, so both
    // dialogs look alike.
    household->setEnabled(offerHousehold);
    TKioskButton* cancel = LargeButton("btnCancel", tr("Cancel"));
    cancel->SetButtonUseType(TButtonUseType::Cancel);
    OnClick(cancel, [this] { reject(); });

    QLabel* advice = PlainLabel(
        tr("Click \"Add Household\" to enter this individual as a new family. Click \"Add Spouse\", \"Add Son\", "
           "\"Add Daughter\", or \"Add Other\" to add a new individual to a existing family."));
    advice->setWordWrap(true);
    SetContent(Column{
        advice,
        Row{household, choice("btnSpouse", tr("Add Spouse"), TVisitorType::vtSpouse)},
        Row{choice("btnSon", tr("Add Son"), TVisitorType::vtSon),
            choice("btnDaughter", tr("Add Daughter"), TVisitorType::vtDaughter)},
        Row{choice("btnOther", tr("Add Other"), TVisitorType::vtOther), cancel},
    }
                   .Spacing(12)
                   .Margins(16));
    // Ties the window to the size its contents ask for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    AppStyle().ColorTouchControls(this);
}

std::optional<TVisitorType> TFormVisitorType::Ask()
{
    return ShowModal() == mrOk ? std::optional(FChosen) : std::nullopt;
}

} // namespace harbane::checkin
