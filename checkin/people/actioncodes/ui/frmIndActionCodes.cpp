/*
 * Shows the people who hold action codes and, beside them, the codes of the current person.
 * LoadIndividuals fills the list of people, a change of the current line leads to ShowCodes, and
 * that ends in UpdateButtons. Change edits the person in the list, while Assign first searches for
 * one, who may not be listed yet. After a saved edit the whole list is read again, because a
 * person may have gained a first code or lost the last.
 */
#include "checkin/people/actioncodes/ui/frmIndActionCodes.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "checkin/people/lists/ciPersonLists.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/ui/VXActions.h"

#include <QListWidget>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

// Holds the person's id on each line, as names need not be unique.
constexpr int IndIDRole = Qt::UserRole;

QString NoRightToChange()
{
    return TFormIndActionCodes::tr("Your current user security level does not allow access to change individual "
                                   "actions codes.");
}

} // namespace

TFormIndActionCodes::TFormIndActionCodes(TActionCodeSystem& codes, const TGridSources& sources, const TRights& rights,
                                         TVXForm& host)
    : FCodes(codes),
      FSources(sources),
      FRights(rights),
      FIndividuals(Named<QListWidget>("lvIndividuals")),
      FCodeList(NewListView("lviewIncAC", {tr("Active"), tr("Action Code"), tr("Code Description")})),
      FAssign(ActionButton(
          tr("Assign Action Codes"), [this] { Assign(); }, "person-plus")),
      FChange(ActionButton(
          tr("Change Action Codes"), [this] { Change(); }, "pencil"))
{
    setObjectName("TFormIndActionCodes");
    FAssign->setObjectName("btnAssign");
    FChange->setObjectName("btnChange");
    FIndividuals->setAccessibleName(tr("Individuals with Action Codes"));
    FIndividuals->setMinimumWidth(200);
    FCodeList->setColumnWidth(0, 70);
    FCodeList->setColumnWidth(1, 100);

    SetContent(
        this,
        Column{
            BoldLabel(tr("Manage Individual Action Codes")),
            WrappedLabel(tr("You can manage action codes for individuals. Assigned action codes will "
                            "print on certain name badge styles.")),
            Row{FAssign, FChange, Stretch()},
            Grow(SavedSplitter(host, sources.Config, Qt::Horizontal, 240,
                               Column{BoldLabel(tr("Individuals with Action Codes")), Grow(FIndividuals)}.Margins(0),
                               FCodeList)),
        });

    OnSignal(FIndividuals, &QListWidget::currentItemChanged, this, [this] { ShowCodes(); });
    // A double click gets past the disabled button, so the right is checked here, with a message
    // that says what is not allowed.
    OnSignal(FIndividuals, &QListWidget::itemDoubleClicked, this, [this] {
        if (!FRights.bEditIndActionCodes)
            return ShowUserSecurity(NoRightToChange(), this);
        Change();
    });
    // Comes after the connections, so that selecting the first person already shows that person's
    // codes.
    LoadIndividuals();
}

void TFormIndActionCodes::LoadIndividuals()
{
    FIndividuals->clear();
    for (const TPersonLine& person : FCodes.LoadIndividualsWithActionCodes(FSources.Config.UsePreferredName)) {
        auto* line = new QListWidgetItem(person.Name, FIndividuals);
        line->setData(IndIDRole, person.IndID);
    }
    if (FIndividuals->count() > 0) {
        // The first person becomes current after each reload, not the one who was edited.
        FIndividuals->setCurrentRow(0);
        FIndividuals->setFocus();
    }
    // Needed when nobody is listed: no line becomes current then, and this empties the code list
    // and disables the Change button.
    ShowCodes();
}

void TFormIndActionCodes::ShowCodes()
{
    FCodeList->clear();
    if (const QListWidgetItem* person = FIndividuals->currentItem()) {
        // Read from the database for each person shown, in the order in which the codes were
        // saved. The new lines belong to the list, and clear deletes them.
        for (const TActionCode& code : FCodes.LoadIndividualActionCodes(person->data(IndIDRole).toString()))
            new QTreeWidgetItem(FCodeList, {code.Active ? tr("Yes") : tr("No"), code.ActionCode, code.CodeDesc});
    }
    UpdateButtons();
}

void TFormIndActionCodes::UpdateButtons()
{
    FAssign->setEnabled(FRights.bAssignIndActionCodes);
    // Needs both a person to change and the right to do so.
    FChange->setEnabled(FIndividuals->currentItem() && FRights.bEditIndActionCodes);
}

void TFormIndActionCodes::Change()
{
    const QListWidgetItem* person = FIndividuals->currentItem();
    if (!person || !RequireRight(FRights.bEditIndActionCodes, this))
        return;
    // LoadIndividuals deletes the line that `person` points to, so nothing may use it after this.
    if (EditIndividualActionCodes(FCodes, person->text(), person->data(IndIDRole).toString(), this))
        LoadIndividuals();
}

void TFormIndActionCodes::Assign()
{
    if (!RequireRight(FRights.bAssignIndActionCodes, this))
        return;
    const auto indID = SearchIndividualID(FSources, this);
    // Without a chosen person there is nothing to assign.
    if (!indID || indID->isEmpty())
        return;
    // The person found may hold codes already, and then this is a change rather than a first
    // assignment. A user who has only the right to assign is let through for a person without
    // codes and refused for one with a code.
    const bool hasCodes = !FCodes.LoadIndividualActionCodes(*indID).isEmpty();
    if (!MayChangeActionCodes(FRights, hasCodes))
        return ShowUserSecurity(NoRightToChange(), this);
    // Supplies the name that the dialog shows; without a person the dialog does not open.
    const auto person = LoadPersonToAuthorize(FSources.Data, *indID, {}, FSources.Config.UsePreferredName);
    if (person && EditIndividualActionCodes(FCodes, person->Name, *indID, this))
        LoadIndividuals();
}

} // namespace harbane::checkin
