/*
 * Lists the people marked as teachers or helpers in a grid and lets the user mark another or clear
 * the mark. Link and Remove each settle the right and the person, then pass a write function and
 * the person's ID to Change, which runs it and reloads the grid on success. The grid's row key is
 * used as that ID, so the list loaded by Refresh has to be keyed by person.
 */
#include "checkin/checkin/schedule/ui/frmTeacherHelperManagement.h"

#include "checkin/checkin/schedule/ciSchedule.h"
#include "checkin/checkin/schedule/ui/ciScheduleControls.h"
#include "checkin/checkin/schedule/ui/ciScheduleServices.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/ciCheckInRecord.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/ui/VXWaitCursor.h"

namespace harbane::checkin {
namespace {

class TFormTeacherHelperManagement : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormTeacherHelperManagement(const TGridSources& sources, const TRights& rights, QWidget* owner);

private:
    void Refresh();
    void Link();
    void Remove();
    void Change(bool (*write)(TVXData&, const QString&), const QString& indID);

    const TGridSources FSources;
    const TRights& FRights;
    // The order of these members matters: FHelpers is built from FGrid and FSources, and members
    // are initialized in the order of their declaration.
    TGrid* FGrid = Named<TGrid>("helpers");
    TGridData FHelpers{*FGrid, FSources, {.GridName = "HELPER_MANAGEMENT"}};
    QLabel* FCount = PlainLabel();
};

TFormTeacherHelperManagement::TFormTeacherHelperManagement(const TGridSources& sources, const TRights& rights,
                                                           QWidget* owner)
    : TCheckInBaseForm(owner), FSources(sources), FRights(rights)
{
    setWindowTitle(tr("Teacher\\Helper Management"));
    SetDefaultSize({760, 520});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);
    FGrid->SetOptions({.AutoRowHeight = true});

    // The count is read when the button is clicked, so the printout carries the number from the
    // latest load.
    const auto print = [this] {
        PrintGrid(tr("Helpers"), tr("Check in Event Helpers"), FHelpers.TotalCount(), *FGrid);
    };
    SetContent(Column{
        WrappedLabel(
            tr("Teacher/Helper managment allows you to link indivduals from Harbane that are teachers and helper "
               "for your scheduled events.")),
        Row{ActionButton(
                tr("Link Helper"), [this] { Link(); }, "person-plus"),
            ActionButton(
                tr("Remove Helper"), [this] { Remove(); }, "person-dash"),
            ActionButton(tr("Print"), print, "printer"),
            ActionButton(
                tr("Select Fields"), [this] { FHelpers.SelectFields(); }, "layout-three-columns"),
            Stretch()},
        Grow(FGrid),
        FCount,
    });
    Refresh();
}

void TFormTeacherHelperManagement::Refresh()
{
    // Lives until the method returns, so it spans the load, the focus change and the count.
    const TWaitCursor hourglass;
    FHelpers.LoadGrid(AllHelpers());
    FGrid->FocusFirst();
    // TotalCount is read after LoadGrid, otherwise the label would show the count of the previous
    // load.
    FCount->setText(tr("  Records: %1").arg(FHelpers.TotalCount()));
}

void TFormTeacherHelperManagement::Link()
{
    // Tested before the search opens, so nobody picks a person only to be refused afterwards.
    if (!RequireRight(FRights.bAddHelper, this))
        return;
    // An empty result means that no person was chosen, and nothing is written.
    if (const auto person = SearchIndividualID(FSources, this))
        Change(SetTeacherHelper, *person);
}

void TFormTeacherHelperManagement::Remove()
{
    // An empty key means that no row has the focus, as in an empty grid. The right is tested
    // first, whether or not there is a row.
    if (RequireRight(FRights.bDeleteHelper, this) && !FGrid->FocusedKey().isEmpty())
        Change(ClearTeacherHelper, FGrid->FocusedKey());
}

// Takes the write as a function pointer, so that marking and clearing share one path for errors
// and reloading.
void TFormTeacherHelperManagement::Change(bool (*write)(TVXData&, const QString&), const QString& indID)
{
    // A false result becomes an exception, so a refused write and one that throws are both handled
    // by TryChange. The reload stays outside and happens only on success; after a failure the grid
    // and its focused row remain as they were.
    const bool changed = TryChange(this, [&] {
        if (!write(FSources.Data, indID))
            throw EError(tr("The database has refused the change."));
    });
    if (changed)
        Refresh();
}

} // namespace

void ShowTeacherHelperManagement(const TGridSources& sources, const TRights& rights, QWidget* owner)
{
    TFormTeacherHelperManagement(sources, rights, owner).ShowModal();
}

} // namespace harbane::checkin

#include "frmTeacherHelperManagement.moc"
