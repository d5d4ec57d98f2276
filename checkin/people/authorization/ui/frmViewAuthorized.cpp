/*
 * Builds a window that lists who may collect whom, and lets the user search, group and print the
 * rows. The constructor creates the widgets, wires the buttons and signals, and leaves the query
 * to Load, which runs when FirstShown fires. Searching and grouping act on the grid's model alone,
 * so no database read follows a keystroke. The column layout is restored in SetUpGrid and written
 * back by ResetGrouping and the destructor, under one shared name.
 */
#include "checkin/people/authorization/ui/frmViewAuthorized.h"

#include "checkin/frame/gridview/ui/ciGridView.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXWait.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace harbane::checkin {
namespace {

// The stored layout is found by this name when loading and saving, so a changed value would leave
// earlier saved layouts unread.
const QString LayoutName = QStringLiteral("GRIDAUTHLIST");

// ResetGrouping looks columns up by Name, while Caption is only the translated heading, so a
// caption can change freely but a Name cannot. Age is declared as an integer; compared as text, 10
// would come before 9.
TGridColumns AuthorizedColumns()
{
    return {
        {.Name = "Authorized", .Caption = TFormViewAuthorized::tr("Individual Authorized"), .Width = 221},
        {.Name = "Name", .Caption = TFormViewAuthorized::tr("Authorized for Person"), .Width = 172},
        {.Name = "Family", .Caption = TFormViewAuthorized::tr("Person's Family"), .Width = 200},
        {.Name = "Relationship", .Caption = TFormViewAuthorized::tr("Persons's Relationship in Family"), .Width = 200},
        {.Name = "Age", .Caption = TFormViewAuthorized::tr("Person's Age"), .Kind = TColumnKind::Integer, .Width = 100},
    };
}

} // namespace

// The data and wait objects are kept as references, so both must outlive the form. The three
// widgets are made in the initialiser list because SetUpGrid and the layout below already use
// them.
TFormViewAuthorized::TFormViewAuthorized(TVXData& data, TWaitSystem& wait, QWidget* owner)
    : TCustomCheckInForm(owner),
      FData(data),
      FWait(wait),
      FGrid(Named<TGrid>("gridAuthorized")),
      FFind(Named<QLineEdit>("edFind")),
      FCount(Named<QLabel>("lbCount"))
{
    setWindowTitle(tr("View Authorized"));
    SetDefaultSize({1010, 680});
    SetSaveFormSize(true);

    FFind->setPlaceholderText(tr("Enter text to search..."));
    FFind->setAccessibleName(tr("Find"));
    FFind->setClearButtonEnabled(true);
    SetUpGrid();

    auto* expand = ActionButton(
        tr("Expand"), [this] { FGrid->Model().ExpandAll(); }, "arrows-expand");
    auto* collapse = ActionButton(
        tr("Collapse"), [this] { FGrid->Model().CollapseAll(); }, "arrows-collapse");
    expand->setObjectName("btnExpand");
    collapse->setObjectName("btnCollapse");
    // The record count is read when the button is clicked, not when it is built; at this point the
    // grid is still empty.
    auto* print = ActionButton(
        tr("Print List"), [this] { PrintGrid(tr("Authorized List"), {}, FGrid->Model().RecordCount(), *FGrid); },
        "printer");
    print->setObjectName("btnPrint");

    SetContent(Column{
        WrappedLabel(tr("Individuals authorized to check in/out individuals listed with their name.")),
        Row{Grow(FFind),
            ActionButton(
                tr("Find"), [this] { ApplyFind(); }, "search"),
            ActionButton(
                tr("Clear"), [this] { ClearFind(); }, "x-circle"),
            Space(16), expand, collapse, Stretch(), print},
        WrappedLabel(
            tr("* Indicates individual authorized is not a family member of the person for whom they are authorized.")),
        Grow(FGrid),
        FCount,
    });
    SetShowSizeGrip(true);

    // The search follows the text as it changes, so Return merely applies the same text again.
    OnSignal(FFind, &QLineEdit::textChanged, this, [this] { ApplyFind(); });
    OnSignal(FFind, &QLineEdit::returnPressed, this, [this] { ApplyFind(); });
    // Delete empties the whole find box instead of removing one character. With the focus anywhere
    // else the handler returns false and does nothing.
    SetKeyPreview([this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Delete || focusWidget() != FFind)
            return false;
        ClearFind();
        return true;
    });
    OnSignal(this, &TVXForm::FirstShown, this, [this] { Load(); });
}

// The grid can still be read here, because Qt deletes child widgets in the base destructor, after
// this body has run.
TFormViewAuthorized::~TFormViewAuthorized()
{
    GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Save);
}

void TFormViewAuthorized::SetUpGrid()
{
    FGrid->SetOptions({.Grouping = true, .GroupBox = true, .IncrementalSearch = true, .Tagging = false});
    TGridLook look = FGrid->Look();
    look.Content = {.Color = Qt::white, .TextColor = Qt::black};
    look.EvenRow = look.OddRow = {};
    look.Selected = {.Color = QColor(255, 128, 0), .TextColor = Qt::black};
    FGrid->SetLook(look);
    // Columns come before the stored layout, since the layout describes columns that must already
    // exist.
    FGrid->Model().SetColumns(AuthorizedColumns());
    GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Load);

    auto* menu = new QMenu(this);
    OnClick(menu->addAction(tr("Expand Column Grouping")), [this] { FGrid->Model().ExpandAll(); });
    OnClick(menu->addAction(tr("Collapse Column Grouping")), [this] { FGrid->Model().CollapseAll(); });
    OnClick(menu->addAction(tr("Reset Column Groupings")), [this] { ResetGrouping(); });
    FGrid->SetContextMenu(menu);
}

// The inner block ends the wait scope as soon as the rows are in the model, so fitting, focusing
// and counting happen after it. The count label is written only here; ApplyFind leaves it alone.
void TFormViewAuthorized::Load()
{
    {
        const TWaitScope waiting(FWait, {.TextLine1 = tr("Loading authorized individuals."),
                                         .ParentForm = this,
                                         .BarStyle = TWaitBarStyle::Marquee});
        FGrid->Model().Load(LoadAuthorizedTable(FData));
    }
    FGrid->FitColumns();
    FGrid->FocusFirst();
    FCount->setText(tr("%1 Records Found").arg(FGrid->Model().RecordCount()));
}

void TFormViewAuthorized::ApplyFind()
{
    FGrid->Model().SetFindText(FFind->text());
}

// Clearing a filled box emits textChanged and so reaches ApplyFind, but an already empty box emits
// nothing. The explicit call resets the model in both cases.
void TFormViewAuthorized::ClearFind()
{
    FFind->clear();
    FGrid->Model().SetFindText({});
}

void TFormViewAuthorized::ResetGrouping()
{
    TGridModel& model = FGrid->Model();
    // The grouped columns are made visible while the model still lists them as groups; after
    // ResetGrouping that list could no longer tell which they were. With the list grouped by
    // Family, for example, the Family column is shown first and then the grouping is dropped.
    for (const TSortKey& group : model.Arrangement().Groups) {
        if (const auto column = model.FindColumn(group.Column))
            model.SetColumnVisible(*column, true);
    }
    model.ResetGrouping();
    GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Save);
}

// The temporary form lives until ShowModal returns, and its destructor then saves the layout.
void ShowViewAuthorized(TVXData& data, TWaitSystem& wait, QWidget* owner)
{
    TFormViewAuthorized(data, wait, owner).ShowModal();
}

} // namespace harbane::checkin
