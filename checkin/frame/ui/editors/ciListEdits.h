#pragma once

#include "checkin/frame/ciListValue.h"
#include "checkin/frame/ui/editors/ciFieldEditor.h"
#include "checkin/frame/ui/editors/ciWordFormat.h"

#include <QComboBox>
#include <QListWidget>

namespace harbane::checkin {

/// One value out of a list. When it is editable, typing never adds an item by itself.
class TComboEdit : public QComboBox, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TComboEdit(QWidget* parent = nullptr);

    /// The text, or with cbxKey the key of the item that has that text.
    QString EditValue() const override;
    /// As SetComboIndex, but an editable list of texts also shows one that it does not hold.
    void SetEditValue(const QString& value) override;

    void AddItem(const QString& text, const QString& dataValue) { addItem(text, dataValue); }
    /// Replaces the items, and selects none.
    void SetItems(const TListValues& values);

    /// Of the item that is shown; empty when there is none.
    QString GetComboText() const { return itemText(ShownIndex()); }
    QString GetComboDataString() const { return itemData(ShownIndex()).toString(); }

    // These return the index that they select, or -1 and select nothing. Texts match in any case.

    /// By text or by key, as DBDataStyle says.
    int SetComboIndex(const QString& value);
    int SelectText(const QString& text);
    int SelectKey(const QString& key);

    /// What the user has typed, if no item has that text.
    QString NewText() const;

    TDataStyle DBDataStyle = TDataStyle::cbxText;
    /// The name of the list in csreftbl.
    QString DBKeyColumn;
    TWordFormat WordFormat = TWordFormat::wfNormal;

signals:
    /// The focus has gone to another control of the window.
    void Left();
    void RightClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// The wheel scrolls the form until the user has entered the field.
    void wheelEvent(QWheelEvent* event) override;

private:
    int ShownIndex() const;
    int Select(int index);
};

/// Any number of values out of a list, sorted by their texts.
class TListEdit : public QListWidget, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TListEdit(QWidget* parent = nullptr);

    /// The keys, as a stored list of ids.
    QString EditValue() const override;
    /// Keys carry no texts, so this can only remove the entries that `value` does not name.
    void SetEditValue(const QString& value) override;

    TListValues Items() const;
    QStringList SortedKeys() const;
    TListValues SelectedValues() const;
    void SetItems(const TListValues& values);
    /// Shows values from the database.
    void LoadItems(const TListValues& values);
    /// Returns the new entry's row.
    int AddItem(const QString& text, const QString& key);
    void RemoveSelected();

    /// What has changed since the values were loaded.
    QStringList AddedKeys() const;

    /// The key of the first selected entry; empty when there is none.
    QString GetDataIDAsString() const;
    /// Selects only the entry with that key, and returns its row or -1.
    int SetItemIndex(const QString& key);

    TListKeys Keys = TListKeys::Text;
    /// The name of the list in csreftbl, or its typeid in cireference.
    QString DBKeyColumn;

signals:
    void RightClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace harbane::checkin
