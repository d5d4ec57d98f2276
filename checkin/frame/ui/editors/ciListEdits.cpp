/*
 * Two editors for values out of a list, which keep each entry's key under Qt::UserRole beside its
 * text. In the combo box, ShownIndex decides which item the visible text stands for, and the
 * stored value, the key and NewText all depend on it; selecting goes through Select. The list box
 * shows its entries in the order of their texts but compares and stores them by their sorted keys.
 * Its items are replaced through SetItems, and LoadItems also makes them the loaded value.
 */
#include "checkin/frame/ui/editors/ciListEdits.h"

#include "checkin/frame/ui/editors/ciTextEdits.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

/// Sorts as the database does, without regard to case.
class TListEntry : public QListWidgetItem
{
public:
    TListEntry(const QString& text, const QString& key) : QListWidgetItem(text) { setData(Qt::UserRole, key); }

    bool operator<(const QListWidgetItem& other) const override
    {
        return QString::localeAwareCompare(text().toCaseFolded(), other.text().toCaseFolded()) < 0;
    }
};

TListValue ValueOf(const QListWidgetItem* entry)
{
    return {entry->data(Qt::UserRole).toString(), entry->text()};
}

QStringList Without(QStringList keys, const QStringList& others)
{
    keys.removeIf([&](const QString& key) { return others.contains(key); });
    return keys;
}

} // namespace

TComboEdit::TComboEdit(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(NoInsert);
    // Takes the wheel out of the ways to gain focus. With QComboBox's default policy, turning the
    // wheel would focus the field first, and wheelEvent would then let it change the value.
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    setMaxVisibleItems(16);
}

int TComboEdit::ShownIndex() const
{
    // While the user types, the current index stays on the item chosen before, so it counts only
    // as long as its text is the one shown. Otherwise the text is looked up without regard to case
    // or outer spaces: " smith " finds "Smith", and an unknown text gives -1.
    if (!isEditable() || currentText() == itemText(currentIndex()))
        return currentIndex();
    return findText(currentText().trimmed(), Qt::MatchFixedString);
}

QString TComboEdit::EditValue() const
{
    return DBDataStyle == TDataStyle::cbxKey ? GetComboDataString() : currentText();
}

void TComboEdit::SetEditValue(const QString& value)
{
    // The failed search has emptied the field through Select(-1), so the unknown text is written
    // back. QComboBox ignores this when it is not editable. An unknown key leaves the field empty,
    // as there is no text to show for it.
    if (SetComboIndex(value) < 0 && DBDataStyle == TDataStyle::cbxText)
        setEditText(value);
}

void TComboEdit::SetItems(const TListValues& values)
{
    {
        // Or the first item would be announced as chosen.
        const QSignalBlocker quiet(this);
        clear();
        for (const auto& [key, text] : values)
            AddItem(text, key);
    }
    // Qt selects the first item by itself when items are added to an empty box. The blocker is
    // gone by now, so leaving that item is announced.
    Select(-1);
}

int TComboEdit::Select(int index)
{
    setCurrentIndex(index);
    if (isEditable()) {
        setEditText(itemText(index));
        // A text wider than the field then shows its beginning.
        lineEdit()->setCursorPosition(0);
    }
    return index;
}

int TComboEdit::SetComboIndex(const QString& value)
{
    return DBDataStyle == TDataStyle::cbxKey ? SelectKey(value) : SelectText(value);
}

int TComboEdit::SelectText(const QString& text)
{
    // An empty text means no value, and is not looked up even if an item has an empty text.
    return Select(text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString));
}

int TComboEdit::SelectKey(const QString& key)
{
    // Unlike texts, keys must match exactly, including their case.
    return Select(key.isEmpty() ? -1 : findData(key));
}

QString TComboEdit::NewText() const
{
    // A loaded text that the list does not hold is not new. With cbxKey the test makes no sense,
    // because CurrentValue is then a key and not a text.
    const bool loaded = DBDataStyle == TDataStyle::cbxText && currentText() == CurrentValue;
    return loaded || ShownIndex() >= 0 ? QString() : currentText().trimmed();
}

void TComboEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TComboEdit::RightClicked)))
        emit RightClicked();
    else
        QComboBox::contextMenuEvent(event);
}

void TComboEdit::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Opening the drop-down list or switching to another window also takes the focus, but the user
    // has not left the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit Left();
}

void TComboEdit::keyPressEvent(QKeyEvent* event)
{
    // A fixed list has no empty item, and a choice made by mistake has to come out again.
    if (!isEditable() && event->key() == Qt::Key_Delete)
        Select(-1);

    QKeyEvent key = WithCapital(*event, WordFormat, isEditable() ? TextBeforeCaret(*lineEdit()) : QString());
    QComboBox::keyPressEvent(&key);
    // The base class handled a copy of the event. Without this line the parent would not learn
    // which keys were left unused.
    event->setAccepted(key.isAccepted());
}

void TComboEdit::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

TListEdit::TListEdit(QWidget* parent) : QListWidget(parent)
{
    setSortingEnabled(true);
    setUniformItemSizes(true);
}

QStringList TListEdit::SortedKeys() const
{
    QStringList keys;
    for (const TListValue& value : Items())
        keys.append(value.Key);
    // The items are in the order of their texts. Sorting the keys gives the same string for the
    // same set, so renaming an entry does not make the field look modified.
    keys.sort();
    return keys;
}

QString TListEdit::EditValue() const
{
    return JoinIdList(SortedKeys());
}

void TListEdit::SetEditValue(const QString& value)
{
    const QStringList keys = SplitIdList(value);
    TListValues kept = Items();
    kept.removeIf([&](const TListValue& entry) { return !keys.contains(entry.Key); });
    SetItems(kept);
}

TListValues TListEdit::Items() const
{
    TListValues values;
    for (int row = 0; row < count(); ++row)
        values.append(ValueOf(item(row)));
    return values;
}

TListValues TListEdit::SelectedValues() const
{
    TListValues values;
    std::ranges::transform(selectedItems(), std::back_inserter(values), ValueOf);
    return values;
}

void TListEdit::SetItems(const TListValues& values)
{
    clear();
    for (const auto& [key, text] : values)
        addItem(new TListEntry(text, key));
}

void TListEdit::LoadItems(const TListValues& values)
{
    SetItems(values);
    // AcceptValue reads what the list holds, so the items must be in place before it.
    AcceptValue();
}

int TListEdit::AddItem(const QString& text, const QString& key)
{
    auto* entry = new TListEntry(text, key);
    addItem(entry);
    // Sorting decides the place, so the row is asked for only after the insertion: "Baker" added
    // to "Adams" and "Clark" gets row 1.
    return row(entry);
}

void TListEdit::RemoveSelected()
{
    // Deleting a QListWidgetItem also takes it out of its list.
    qDeleteAll(selectedItems());
    clearSelection();
}

QStringList TListEdit::AddedKeys() const
{
    // If 3 and 5 were loaded and the list now holds 3 and 7, the result is 7. The removed 5 is not
    // reported.
    return Without(SortedKeys(), SplitIdList(CurrentValue));
}

QString TListEdit::GetDataIDAsString() const
{
    return SelectedValues().value(0).Key;
}

int TListEdit::SetItemIndex(const QString& key)
{
    // Done before the search, so that an unknown key leaves nothing selected.
    clearSelection();
    for (int row = 0; row < count(); ++row) {
        if (ValueOf(item(row)).Key == key) {
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return row;
        }
    }
    return -1;
}

void TListEdit::contextMenuEvent(QContextMenuEvent*)
{
    emit RightClicked();
}

} // namespace harbane::checkin
