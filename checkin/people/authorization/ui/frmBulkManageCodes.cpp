/*
 * Lists authorized people with their pass codes, key fobs and fingerprint data in one grid, and
 * changes the pass codes of the tagged ones together. Load fills the grid when the window first
 * opens, after a visit to a person's profile and after a successful change. Assigning and
 * unassigning take the same path: check the right, ask for a typed yes, then let ChangeTagged
 * gather the tagged rows and run the change under a progress display. UpdateCounts keeps totals
 * and buttons in step with tags and focus.
 */
#include "checkin/people/authorization/ui/frmBulkManageCodes.h"

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/grids/ui/ciGridRoutines.h"
#include "checkin/frame/gridview/ui/ciGridView.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/authorization/ciSelfCheckInMethods.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "common/grid/ui/VXGrid.h"
#include "common/system/VXFiles.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"

#include <QDir>

namespace harbane::checkin {
namespace {

// TaggedHolders and ExportTagged look up values by these column names, so a rename here must be
// made there too. The two id columns are hidden yet needed: authpersonid is the key of the grid,
// and family_id goes along with each pass code change.
TGridColumns CodeColumns(const TDataDictionary& dictionary)
{
    const auto field = [&](const QString& name, int fieldID) {
        return TGridColumn{.Name = name, .Caption = dictionary.GetDescription(fieldID), .Width = 110};
    };
    // This free function borrows the form's tr(), so the captions keep the form's translation
    // context.
    const auto tr = [](const char* text) { return TFormBulkManageCodes::tr(text); };
    return {
        TagColumn("tag"),
        {.Name = "authpersonid", .Visible = false},
        field("first_name", 36),
        field("last_name", 37),
        field("prefername", 75),
        field("mid_name", 74),
        field("env_no", 46),
        field("email1", 84),
        {.Name = "passcode", .Caption = tr("Passcode")},
        {.Name = "keyfobcode", .Caption = tr("Keyfob"), .Width = 150},
        {.Name = "captured", .Caption = tr("Fingerprints Captured"), .Width = 140},
        {.Name = "dateadded", .Caption = tr("Date Finger Added"), .Kind = TColumnKind::DateTime, .Width = 140},
        {.Name = "family_id", .Visible = false},
    };
}

} // namespace

// The buttons capture this while the form is still being built, which works because their handlers
// run only on a click. The signals of the grid are connected later, in SetUpGrid, when the labels
// and buttons that UpdateCounts touches exist.
TFormBulkManageCodes::TFormBulkManageCodes(const TAuthorizationServices& services, QWidget* owner)
    : TCustomCheckInForm(owner),
      FServices(services),
      FGrid(Named<TGrid>("gridCodes")),
      FView(ActionButton(
          tr("View Individual"), [this] { ViewIndividual(); }, "person-badge")),
      FAssign(ActionButton(
          tr("Assign Pass Codes"), [this] { AssignPassCodes(); }, "key")),
      FUnassign(ActionButton(
          tr("Unassign Pass Codes"), [this] { UnassignPassCodes(); }, "x-octagon")),
      FExport(ActionButton(
          tr("Export Tagged"), [this] { ExportTagged(); }, "filetype-csv")),
      FListed(Named<QLabel>("lbListed")),
      FTagged(Named<QLabel>("lbTagged")),
      FUntagged(Named<QLabel>("lbUntagged"))
{
    setWindowTitle(tr("Manage Individuals Self Check-In Methods"));
    SetDefaultSize({1000, 620});
    SetSaveFormSize(true);
    FView->setObjectName("btnView");
    FAssign->setObjectName("btnAssign");
    FUnassign->setObjectName("btnUnassign");
    FExport->setObjectName("btnExport");
    SetUpGrid();

    // Returns a handler for one tag mode. The mode is copied into it because the buttons outlive
    // this constructor.
    const auto tag = [this](TTagMode mode) { return [this, mode] { TagGridRows(*FGrid, mode); }; };
    const auto print = [this] {
        const QString title = tr("Authorized Individuals Passcodes");
        PrintGrid(title, title, FGrid->Model().RecordCount(), *FGrid, 0);
    };
    SetContent(Column{
        WrappedLabel(tr("Here you can manage pass codes and fingerprints for authorized people to check into "
                        "Harbane Check-In.")),
        Row{ActionButton(tr("Untag All"), tag(TTagMode::Untag), "square"),
            ActionButton(tr("Tag All"), tag(TTagMode::Tag), "check-square"),
            ActionButton(tr("Reverse Tag"), tag(TTagMode::Reverse), "arrow-repeat"), Stretch()},
        Row{FView, FAssign, FUnassign, FExport, ActionButton(tr("Print"), print, "printer"), Stretch()},
        Grow(FGrid),
        Row{FListed, Space(24), FTagged, Space(24), FUntagged, Stretch()},
    });
    SetShowSizeGrip(true);
    // Loading waits for the first showing, so the wait display has a visible window as its parent.
    OnSignal(this, &TVXForm::FirstShown, this, [this] { Load(); });
}

void TFormBulkManageCodes::SetUpGrid()
{
    FGrid->SetOptions({.CellSelect = true, .MultiSelect = true, .FocusTopAfterSort = true});
    FGrid->SetLook(ThemeGridLook());
    TGridModel& model = FGrid->Model();
    model.SetColumns(CodeColumns(FServices.Grids.Dictionary));
    // ViewIndividual passes the focused key on as a person id, so the key must stay this column.
    model.SetKeyColumn("authpersonid");
    // The totals depend on the rows and the tags, and the View button on the focused row, so all
    // three signals lead to the same update.
    OnSignal(&model, &TGridModel::CountsChanged, this, [this] { UpdateCounts(); });
    OnSignal(&model, &TGridModel::TagsChanged, this, [this] { UpdateCounts(); });
    OnSignal(&model, &TGridModel::FocusChanged, this, [this] { UpdateCounts(); });
    // A double click gets round the disabled View button, so the right is checked here first, with
    // a message of its own. ViewIndividual checks it again for its other caller.
    OnSignal(FGrid, &TGrid::RecordDoubleClicked, this, [this] {
        if (!FServices.Rights.bIndManagePasscodes) {
            return ShowUserSecurity(tr("Your current user security level does not allow you manage drivers "
                                       "license links, pass codes, or key fobs."),
                                    this);
        }
        ViewIndividual();
    });
}

void TFormBulkManageCodes::Load()
{
    {
        // The braces close the wait display before the columns are fitted and the totals shown.
        const TWaitScope waiting(FServices.Grids.Wait, {.TextLine1 = tr("Loading authorized individuals."),
                                                        .ParentForm = this,
                                                        .BarStyle = TWaitBarStyle::Marquee});
        FGrid->Model().Load(LoadSelfCheckInMethods(FServices.Grids.Data));
    }
    FGrid->FitColumns();
    UpdateCounts();
}

// With 40 people listed and 3 tagged it shows 37 untagged. The buttons need something to act on: a
// tagged row for assigning, unassigning and exporting, a focused one for viewing. All but the
// export also need the matching right.
void TFormBulkManageCodes::UpdateCounts()
{
    const TGridModel& model = FGrid->Model();
    const int tagged = model.TaggedCount();
    FListed->setText(tr("  %1 Individuals Listed").arg(model.ListedCount()));
    FTagged->setText(tr("%1 Individuals Tagged").arg(tagged));
    FUntagged->setText(tr("%1 Individuals Untagged").arg(model.ListedCount() - tagged));

    const TRights& rights = FServices.Rights;
    FAssign->setEnabled(tagged > 0 && rights.bGloAssignPasscodes);
    FUnassign->setEnabled(tagged > 0 && rights.bGloUnAssignPasscodes);
    FExport->setEnabled(tagged > 0);
    FView->setEnabled(!FGrid->FocusedKey().isEmpty() && rights.bIndManagePasscodes);
}

void TFormBulkManageCodes::ViewIndividual()
{
    const QString indID = FGrid->FocusedKey();
    if (indID.isEmpty() || !RequireRight(FServices.Rights.bIndManagePasscodes, this))
        return;
    FServices.Profiles.hbcmsShowIndividual(indID);
    // The person's codes may have been changed in the profile, so the list is read again.
    Load();
}

// Only the whole word counts: yes, Yes and YES confirm, while y or the suggested No declines.
// Upper case is used for the comparison, so the user's spelling does not matter.
bool TFormBulkManageCodes::Confirm(const QString& title, const QString& instruction, const QString& content)
{
    return InputTaskDialog(title, instruction, content, tr("No"), this).toUpper() == "YES";
}

// Copies the person id, the family id and the current pass code out of each tagged row, so a
// change works on its own list and not on the grid.
QList<TPassCodeHolder> TFormBulkManageCodes::TaggedHolders() const
{
    QList<TPassCodeHolder> holders;
    const TGridModel& model = FGrid->Model();
    for (const int record : model.TaggedRecords(TRowOrder::Data)) {
        const TRecord& row = model.Record(record);
        holders.append(
            {row.FieldAsString("authpersonid"), row.FieldAsString("family_id"), row.FieldAsString("passcode")});
    }
    return holders;
}

void TFormBulkManageCodes::AssignPassCodes()
{
    // The right comes first, so a user without it is not asked to confirm.
    if (!RequireRight(FServices.Rights.bGloAssignPasscodes, this)
        || !Confirm(tr("Globally Assign Pass Codes"),
                    tr("Are you sure you want to link pass codes for all tagged individuals?\n\nYou must enter yes "
                       "to confirm the change."),
                    tr("Once you confirm and make this change new pass codes will be assigned to every tagged "
                       "individual and any pass codes that were already assigned will no longer work for self "
                       "check-in.")))
        return;
    ChangeTagged(tr("Assigning Pass Codes...\r\nPlease wait..."),
                 [this](const QList<TPassCodeHolder>& holders, const std::function<void()>& step) {
                     // The free function needs its namespace, since the method of the same name
                     // hides it. Only whether it returned a value counts here; the new codes reach
                     // the screen when ChangeTagged loads the list again.
                     return checkin::AssignPassCodes(FServices.Grids.Data, holders, step).has_value();
                 });
}

void TFormBulkManageCodes::UnassignPassCodes()
{
    if (!RequireRight(FServices.Rights.bGloUnAssignPasscodes, this)
        || !Confirm(tr("Globally Unassign Pass Codes"),
                    tr("Are you sure you want to unlink pass codes for all tagged individuals?\n\nYou must enter yes "
                       "to confirm the change."),
                    tr("Once you confirm and make this change pass codes will be removed from the system for every "
                       "tagged individual and these pass codes will no longer work for self check-in.")))
        return;
    ChangeTagged(tr("Unassigning Pass Codes...\r\nPlease wait..."),
                 [this](const QList<TPassCodeHolder>& holders, const std::function<void()>& step) {
                     // This one returns plain success, so unlike assigning there is no optional
                     // value to test.
                     return checkin::UnassignPassCodes(FServices.Grids.Data, holders, step);
                 });
}

/// The list is read again after a change; after a failure nothing has changed, and the tags stay as they were.
void TFormBulkManageCodes::ChangeTagged(const QString& waitText, const TChange& change)
{
    // Gathered before the wait display opens, because their number sets its length: 25 holders
    // give a bar of 25 steps, and each call of the step function moves it on by one.
    const QList<TPassCodeHolder> holders = TaggedHolders();
    TWaitSystem& wait = FServices.Grids.Wait;
    bool stored = false;
    {
        const TWaitScope waiting(wait, {.TextLine1 = waitText, .ParentForm = this, .ProgressMax = int(holders.size())});
        stored = change(holders, [&wait] { wait.StepIt(); });
    }
    if (!stored) {
        InfoMessage(tr("Pass Codes"), tr("The pass codes could not be changed. Nothing was changed."), {}, {}, this);
        return;
    }
    Load();
}

void TFormBulkManageCodes::ExportTagged()
{
    const auto fileName = SaveFileDialog(tr("Export Email List"), tr("Comma Delimited File (*.csv);;Text File (*.txt)"),
                                         QDir::currentPath(), "csv", this);
    // Without a file name there is nowhere to write, so the export ends without a message.
    if (!fileName)
        return;

    QList<QStringList> lines;
    const TGridModel& model = FGrid->Model();
    // Sets the order of the values in each line of the file. Each name has to exist in
    // CodeColumns, because the result of FindColumn is used at once.
    const QStringList fields{"first_name", "last_name", "passcode", "env_no", "email1"};
    for (const int record : model.TaggedRecords(TRowOrder::Data)) {
        QStringList line;
        for (const QString& field : fields)
            line << model.Text(record, *model.FindColumn(field));
        lines << line;
    }

    // RunAction reports whether the work finished, and the completion message depends on it. The
    // wait display lives inside the work, so an exception closes it before the second function
    // shows the error with the file name and the reason.
    const bool written = RunAction(
        this,
        [&] {
            const TWaitScope waiting(FServices.Grids.Wait,
                                     {.TextLine1 = tr("Exporting Tagged Individuals...\r\nPlease wait..."),
                                      .ParentForm = this,
                                      .BarStyle = TWaitBarStyle::Marquee});
            WriteFileAtomically(*fileName, PassCodeCsv(lines), TFileAccess::Ordinary);
        },
        [&](const std::exception& error) {
            InfoMessage(tr("Export Tagged"), tr("The file %1 could not be written.").arg(*fileName),
                        QString::fromUtf8(error.what()), {}, this);
        });
    if (written) {
        MessageDialog(tr("Export Complete"),
                      tr("The export completed successfully and was saved to %1.").arg(*fileName), {},
                      TTaskDialogIcon::tiInformation, TMessageButton::OK, this);
    }
}

// The form is a temporary that lives until ShowModal returns, so each opening starts with a
// freshly loaded list and no tags from the time before.
void ShowManageSelfCheckInMethods(const TAuthorizationServices& services, QWidget* owner)
{
    TFormBulkManageCodes(services, owner).ShowModal();
}

} // namespace harbane::checkin
