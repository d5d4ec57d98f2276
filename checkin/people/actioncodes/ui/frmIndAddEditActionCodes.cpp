/*
 * Lets the user move action codes between a list of available and a list of selected ones, and put
 * the selected ones in order. Buttons, double clicks, the Enter key and dragging lead to AddCode,
 * RemoveCode or Drop, which work out the place, and MoveLine then carries out the move. The lines
 * themselves hold the codes, and Selected reads them back. Nothing is stored before Save passes
 * the result to FSave: EditIndividualActionCodes writes it to the database there, while
 * EditActionCodeList accepts it and returns it to its caller.
 */
#include "checkin/people/actioncodes/ui/frmIndAddEditActionCodes.h"

#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

// Used on two columns: column 0 keeps the id, column 1 the active flag.
constexpr int CodeRole = Qt::UserRole;

/// A list that takes lines dragged from itself or its partner, and leaves what the drop means to the dialog.
class TCodeList : public QTreeWidget
{
public:
    TCodeList(const QString& objectName, std::function<void(TCodeList&, QTreeWidget&, const QPoint&)> drop)
        : FDrop(std::move(drop))
    {
        // More than a label: Source recognizes the two lists by this name.
        setObjectName(objectName);
        setHeaderLabels({TFormIndAddEditActionCodes::tr("Action Code"), TFormIndAddEditActionCodes::tr("Description")});
        setRootIsDecorated(false);
        setAllColumnsShowFocus(true);
        setUniformRowHeights(true);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setColumnWidth(0, 100);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (Source(event))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        // The base class scrolls at the edges and draws the drop indicator. Its own verdict on the
        // drag is replaced below, so it has to run first.
        QTreeWidget::dragMoveEvent(event);
        if (Source(event))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        // The base class is not called, since it would insert the dragged data itself and the line
        // would appear twice.
        QTreeWidget* source = Source(event);
        if (!source)
            return event->ignore();
        // The dialog moves the line itself; the view must not remove it from the source as well.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        RunAction(this, [&] { FDrop(*this, *source, event->position().toPoint()); });
    }

private:
    QTreeWidget* Source(const QDropEvent* event) const
    {
        // The source is null for a drag from another application, and the cast gives null for a
        // widget of another kind; both are refused.
        auto* source = qobject_cast<QTreeWidget*>(event->source());
        const QString name = source ? source->objectName().toUpper() : QString();
        return name == "LVAVAILABLE" || name == "LVSELECTED" ? source : nullptr;
    }

    std::function<void(TCodeList&, QTreeWidget&, const QPoint&)> FDrop;
};

void AddCodeLine(QTreeWidget& list, const TActionCode& code)
{
    // Giving the list as parent appends the line to it and makes the list its owner.
    auto* line = new QTreeWidgetItem(&list, {code.ActionCode, code.CodeDesc});
    line->setData(0, CodeRole, QVariant::fromValue(code.ID));
    line->setData(1, CodeRole, code.Active);
}

// The reverse of AddCodeLine. The active flag is not shown in these lists, but travels with the
// line so that callers of EditActionCodeList get it back.
TActionCode CodeOf(const QTreeWidgetItem& line)
{
    return {line.data(0, CodeRole).toInt(), line.text(0), line.text(1), line.data(1, CodeRole).toBool()};
}

} // namespace

TFormIndAddEditActionCodes::TFormIndAddEditActionCodes(const QString& name, const QList<TActionCode>& selected,
                                                       const QList<TActionCode>& available,
                                                       std::function<bool(const QList<TActionCode>&)> save,
                                                       QWidget* owner)
    : TCustomCheckInForm(owner), FSave(std::move(save))
{
    setWindowTitle(tr("Assign Action Codes"));
    SetDefaultSize({720, 420});
    SetSaveFormSize(true);
    const auto drop = [this](TCodeList& target, QTreeWidget& source, const QPoint& position) {
        Drop(target, source, position);
    };
    FAvailable = new TCodeList("lvAvailable", drop);
    FSelected = new TCodeList("lvSelected", drop);
    FAvailable->setAccessibleName(tr("Available Action Codes"));
    FSelected->setAccessibleName(tr("Selected Action Codes"));
    for (const TActionCode& code : selected)
        AddCodeLine(*FSelected, code);
    for (const TActionCode& code : available)
        AddCodeLine(*FAvailable, code);

    FAdd = ActionButton(
        tr("Add"), [this] { AddCode(); }, "chevron-right");
    FRemove = ActionButton(
        tr("Remove"), [this] { RemoveCode(); }, "chevron-left");
    FAdd->setObjectName("btnAdd");
    FRemove->setObjectName("btnRemove");
    auto* saveButton = Named<QPushButton>("btnSave", tr("Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));

    SetContent(Column{
        WrappedLabel(tr("Choose up to 3 action codes to assigned to %1. \nAction codes can be added to print on name "
                        "badges.")
                         .arg(name)),
        Grow(Row{
            Grow(Column{BoldLabel(tr("Available Action Codes")), Grow(FAvailable)}),
            Align(Column{FAdd, FRemove}, Qt::AlignVCenter),
            Grow(Column{BoldLabel(tr("Selected Action Codes")), Grow(FSelected)}),
        }),
        Buttons{saveButton, cancel},
    });
    SetShowSizeGrip(true);

    OnSignal(FAvailable, &QTreeWidget::itemDoubleClicked, this, [this] { AddCode(); });
    OnSignal(FSelected, &QTreeWidget::itemDoubleClicked, this, [this] { RemoveCode(); });
    // RemoveCode works on a selected line, so its button follows the selection.
    OnSignal(FSelected, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    OnClick(saveButton, [this] { Save(); });
    OnClick(cancel, [this] { reject(); });
    // Enter acts on the list that has the focus. With the focus elsewhere the key is reported as
    // not handled, so that a button can still react to it.
    SetKeyPreview([this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (focusWidget() == FAvailable)
            AddCode();
        else if (focusWidget() == FSelected)
            RemoveCode();
        else
            return false;
        return true;
    });
    UpdateButtons();
}

// The order from top to bottom is the order in which the codes are saved.
QList<TActionCode> TFormIndAddEditActionCodes::Selected() const
{
    QList<TActionCode> codes;
    for (int row = 0; row < FSelected->topLevelItemCount(); ++row)
        codes << CodeOf(*FSelected->topLevelItem(row));
    return codes;
}

bool TFormIndAddEditActionCodes::IsFull() const
{
    // A list that starts with more than three codes counts as full too: with four, two must go
    // before another can be added.
    return FSelected->topLevelItemCount() >= TActionCodeSystem::MaxCodesPerPerson;
}

void TFormIndAddEditActionCodes::AddCode()
{
    QTreeWidgetItem* line = FAvailable->currentItem();
    if (!line)
        return;
    // The Add button is disabled by now, but a double click or Enter still gets here.
    if (IsFull()) {
        InfoMessage(tr("Assign Action Codes"), tr("You can only assign up to 3 actions codes to an individual."), {},
                    {}, this);
        return;
    }
    // The new line goes below the current one: with the first line current it gets row 1. With no
    // current line, -1 appends it.
    QTreeWidgetItem* current = FSelected->currentItem();
    MoveLine(*FSelected, line, current ? FSelected->indexOfTopLevelItem(current) + 1 : -1);
}

void TFormIndAddEditActionCodes::RemoveCode()
{
    // A line can be current without being selected. Without this test, Enter could remove a code
    // while the Remove button is disabled.
    if (QTreeWidgetItem* line = FSelected->currentItem(); line && line->isSelected())
        MoveLine(*FAvailable, line, -1);
}

void TFormIndAddEditActionCodes::Drop(QTreeWidget& target, QTreeWidget& source, const QPoint& position)
{
    QTreeWidgetItem* line = source.currentItem();
    if (!line)
        return;
    QTreeWidgetItem* under = target.itemAt(position);
    // A drop below the last line gives -1, which means the end.
    int row = under ? target.indexOfTopLevelItem(under) : -1;
    // Counts only for lines that come from the other list; reordering a full list stays possible.
    if (&target == FSelected && &source == FAvailable && IsFull())
        return;
    if (&target == &source) {
        // The order of the available codes is not saved, so dragging within that list does
        // nothing, nor does dropping a line on itself.
        if (&target == FAvailable || under == line)
            return;
        // Taking the line out first moves the lines below it up.
        if (row > source.indexOfTopLevelItem(line))
            ++row;
    }
    // Dragged down within the list, a line lands below the one it was dropped on: with A, B, C,
    // dropping A on C turns row 2 into 3, MoveLine makes it 2 again, and the result is B, C, A.
    // Dragged up, or from the other list, it lands above: C dropped on A gives C, A, B.
    MoveLine(target, line, row);
}

// `row` counts the lines as they are before the move; a negative one, or one past the end, means
// the end.
void TFormIndAddEditActionCodes::MoveLine(QTreeWidget& target, QTreeWidgetItem* line, int row)
{
    QTreeWidget* source = line->treeWidget();
    const int from = source->indexOfTopLevelItem(line);
    // Once the line is taken out, the lines after it move up by one, and the target row with them.
    if (source == &target && row > from)
        --row;
    // Taking a line out does not delete it, and inserting it makes the target its owner. The id
    // and the active flag stay on it.
    source->takeTopLevelItem(from);
    if (row < 0 || row > target.topLevelItemCount())
        row = target.topLevelItemCount();
    target.insertTopLevelItem(row, line);
    target.clearSelection();
    // The moved line becomes the current one, so the next code that is added goes below it, and a
    // repeated Remove or Add starts from a known line.
    target.setCurrentItem(line);
    line->setSelected(true);
    // The Add button depends on the number of lines, which the selection signal does not report.
    UpdateButtons();
}

void TFormIndAddEditActionCodes::UpdateButtons()
{
    FAdd->setEnabled(!IsFull());
    FRemove->setEnabled(!FSelected->selectedItems().isEmpty());
}

void TFormIndAddEditActionCodes::Save()
{
    // The dialog closes only when the callback reports success; otherwise the choice stays on
    // screen.
    if (FSave(Selected()))
        accept();
    else
        InfoMessage(tr("Action Codes"), tr("The action codes could not be saved. Nothing was changed."), {}, {}, this);
}

bool MayChangeActionCodes(const TRights& rights, bool hasCodes)
{
    // The right to assign covers a person's first codes; from then on the right to edit is needed,
    // and neither replaces the other.
    return hasCodes ? rights.bEditIndActionCodes : rights.bAssignIndActionCodes;
}

namespace {

std::optional<QList<TActionCode>> ChooseCodes(TActionCodeSystem& codes, const QString& name,
                                              const QList<TActionCode>& selected,
                                              const std::function<bool(const QList<TActionCode>&)>& save,
                                              QWidget* owner)
{
    codes.Initialize();
    // The available codes are those not in `selected`, so no code is offered twice. `selected`
    // itself is shown as the caller passed it.
    TFormIndAddEditActionCodes dialog(name, selected, codes.LoadAvailableActionCodes(selected), save, owner);
    // mrOk comes from Save, so a result means that `save` has returned true.
    if (dialog.ShowModal() != mrOk)
        return std::nullopt;
    // The dialog is closed but still exists, so its lists can be read. An empty list is a valid
    // result and differs from nullopt, which stands for a cancelled dialog.
    return dialog.Selected();
}

} // namespace

bool EditIndividualActionCodes(TActionCodeSystem& codes, const QString& name, const QString& indID, QWidget* owner)
{
    // Captures by reference, which holds because the dialog runs and ends within this call.
    const auto save = [&](const QList<TActionCode>& chosen) {
        QList<int> ids;
        for (const TActionCode& code : chosen)
            ids << code.ID;
        return codes.SaveIndividualsActionCodes(indID, ids);
    };
    // Removing all the codes and saving also counts as saved.
    return ChooseCodes(codes, name, codes.LoadIndividualActionCodes(indID), save, owner).has_value();
}

std::optional<QList<TActionCode>> EditActionCodeList(TActionCodeSystem& codes, const TRights& rights,
                                                     const QString& name, const QString& indID,
                                                     const QList<TActionCode>& selected, QWidget* owner)
{
    // Judged by what is stored, not by `selected`, which may hold choices that the caller has not
    // stored yet. A person without an id holds no stored codes, so the right to assign decides.
    const bool hasCodes = !indID.isEmpty() && !codes.LoadIndividualActionCodes(indID).isEmpty();
    if (!MayChangeActionCodes(rights, hasCodes)) {
        ShowUserSecurity(
            TFormIndAddEditActionCodes::tr(
                "Your current user security level does not allow access to change individual actions codes."),
            owner);
        return std::nullopt;
    }
    // This callback writes nothing and accepts every choice, so Save closes the dialog and the
    // codes go back to the caller.
    return ChooseCodes(
        codes, name, selected, [](const QList<TActionCode>&) { return true; }, owner);
}

} // namespace harbane::checkin
