/*
 * Shows the action codes of a TActionCodeSystem as lines of a tree and handles adding, editing,
 * deleting, printing and sorting them. The constructor builds the page, connects its signals and
 * makes the first load; LoadCodes then rebuilds every line after an accepted dialog or an
 * attempted deletion. A line carries only the ID of its code, and FocusedCode looks the code up by
 * that ID when an action starts. For adding, editing and deleting, the rights decide whether the
 * button is enabled and are checked again when the action runs.
 */
#include "checkin/people/actioncodes/ui/frmManageActionCodes.h"

#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

// Data role of column 0 under which LoadCodes stores a code's ID and FocusedCode reads it back;
// both must use the same role and column.
constexpr int IDRole = Qt::UserRole;

} // namespace

TFormManageActionCodes::TFormManageActionCodes(TActionCodeSystem& codes, const TRights& rights, QWidget* parent)
    : QWidget(parent),
      FCodes(codes),
      FRights(rights),
      FList(NewListView("lviewActionCodes", {tr("Active"), tr("Code"), tr("Code Description")})),
      FCount(Named<QLabel>("lbCount")),
      FAdd(ActionButton(
          tr("Add Action Code"), [this] { Add(); }, "plus-circle")),
      FEdit(ActionButton(
          tr("Edit Action Code"), [this] { Edit(); }, "pencil")),
      FDelete(ActionButton(
          tr("Delete Action Code"), [this] { Delete(); }, "trash")),
      FPrint(ActionButton(
          tr("Print Action Codes"),
          [this] {
              PrintListView(tr("Action Codes List"), tr("Action Codes List"), FList->topLevelItemCount(), *FList);
          },
          "printer"))
{
    setObjectName("TFormManageActionCodes");
    FAdd->setObjectName("btnAdd");
    FEdit->setObjectName("btnEdit");
    FDelete->setObjectName("btnDelete");
    FPrint->setObjectName("btnPrint");
    FList->header()->setSectionsClickable(true);
    FList->setColumnWidth(0, 70);
    FList->setColumnWidth(1, 90);

    SetContent(this, Column{
                         BoldLabel(tr("Manage Action Codes")),
                         WrappedLabel(tr("Define action codes that can be assigned to individuals and printed on "
                                         "badges. Action Codes can help your staff identify possible situations "
                                         "and/or conditions for a individual.")),
                         Row{FAdd, FEdit, FDelete, FPrint, Stretch()},
                         Grow(FList),
                         FCount,
                     });

    OnSignal(FList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A double-click reaches Edit without passing through the Edit button, so its disabled state
    // gives no protection here. The right is tested first, with a message of its own.
    OnSignal(FList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!FRights.bEditActionCode) {
            return ShowUserSecurity(
                tr("Your current user security level does not allow access to change actions codes."), this);
        }
        Edit();
    });
    OnSignal(FList->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortBy(column); });
    LoadCodes();
}

void TFormManageActionCodes::LoadCodes()
{
    // The place must be read before clear(), which deletes the items. It is a row number, not an
    // ID, and is 0 when no line is current.
    const int position = FList->currentItem() ? FList->indexOfTopLevelItem(FList->currentItem()) : 0;
    FList->clear();
    for (const TActionCode& code : FCodes.ActionCodeInfoList()) {
        auto* line = new QTreeWidgetItem(
            FList, {code.Active ? QStringLiteral("True") : QStringLiteral("False"), code.ActionCode, code.CodeDesc});
        line->setData(0, IDRole, code.ID);
    }
    if (FList->topLevelItemCount() > 0) {
        // Keeps the cursor near its old place when the list has shrunk: with five lines and the
        // last one deleted, position is 4 and min(4, 3) picks the new last line.
        QTreeWidgetItem* line = FList->topLevelItem(std::min(position, FList->topLevelItemCount() - 1));
        FList->setCurrentItem(line);
        line->setSelected(true);
        FList->setFocus();
    }
    FCount->setText(tr(" %1 Action Code(s) Listed").arg(FList->topLevelItemCount()));
    UpdateButtons();
}

void TFormManageActionCodes::UpdateButtons()
{
    const bool selected = !FList->selectedItems().isEmpty();
    FAdd->setEnabled(FRights.bAddActionCode);
    FEdit->setEnabled(selected && FRights.bEditActionCode);
    FDelete->setEnabled(selected && FRights.bDeleteActionCode);
    FPrint->setEnabled(FRights.bPrintActionCodes);
}

std::optional<TActionCode> TFormManageActionCodes::FocusedCode() const
{
    // Goes by the current line, while UpdateButtons goes by the selection; LoadCodes sets both to
    // the same line. The result is a copy of the code, or empty when no line is current or its ID
    // is no longer found.
    const QTreeWidgetItem* line = FList->currentItem();
    if (!line)
        return std::nullopt;
    const TActionCode* code = FCodes.GetActionCodeData(line->data(0, IDRole).toInt());
    return code ? std::optional(*code) : std::nullopt;
}

void TFormManageActionCodes::Add()
{
    // The order of the operands matters: the dialog opens only once the right is granted, and the
    // list is reloaded only when the dialog reports success.
    if (RequireRight(FRights.bAddActionCode, this) && AddActionCode(FCodes, this))
        LoadCodes();
}

void TFormManageActionCodes::Edit()
{
    const auto code = FocusedCode();
    if (code && RequireRight(FRights.bEditActionCode, this) && EditActionCode(FCodes, *code, this))
        LoadCodes();
}

void TFormManageActionCodes::Delete()
{
    const auto code = FocusedCode();
    if (!code || !RequireRight(FRights.bDeleteActionCode, this))
        return;
    const QString what = tr("Action Code");
    const QString button = tr(" the action code.");
    // Any answer other than the first button leaves the code alone.
    if (ConfirmYesNo(tr("Delete %1").arg(what),
                     tr("Are you sure you want to delete the %1 %2?").arg(what, code->ActionCode), {}, this,
                     tr("Yes, delete %1").arg(button), tr("No, do not delete %1").arg(button))
        != FirstButton)
        return;
    if (!FCodes.DeleteActionCode(code->ID))
        InfoMessage(tr("Action Codes"), tr("The action codes could not be saved. Nothing was changed."), {}, {}, this);
    // Runs after a failed deletion too, so the list again shows what FCodes holds.
    LoadCodes();
}

void TFormManageActionCodes::SortBy(int column)
{
    // Must be computed before FSortColumn changes, because it compares with the previous click.
    // Clicking column 1, 1, 2 gives ascending, descending, ascending.
    FSortOrder = column == FSortColumn && FSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    FSortColumn = column;
    SortListViewByColumn(*FList, FSortOrder, column, TColumnSort::Text);
}

} // namespace harbane::checkin
