#pragma once

#include "checkin/frame/ui/editors/ciListEdits.h"
#include "checkin/people/fields/ui/ciListForm.h"

namespace harbane::checkin {

/// Two lists side by side, between which entries are moved by button, double click, Enter or dragging.
class TTwoLists : public QWidget
{
    Q_OBJECT

public:
    explicit TTwoLists(QWidget* parent = nullptr);

    /// Offers those of `all` that are not among `selected`.
    void SetItems(TListValues all, const TListValues& selected);
    /// The list that has a selection: never both.
    TListEdit& CurrentList() const;

    TListEdit* const Available;
    TListEdit* const Selected;

signals:
    void SelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TListEdit& OtherThan(const TListEdit& list) const { return &list == Available ? *Selected : *Available; }
    void MoveFrom(TListEdit& source);
};

/// Chooses any number of a list's values, and keeps the list itself.
class TFormSelectListItems : public TListForm
{
    Q_OBJECT

public:
    TFormSelectListItems(TValueList list, const QString& title, const TListValues& selected, QWidget* owner);

    TListValues SelectedItems() const { return FLists->Selected->Items(); }

private:
    void EditValue();
    void UpdateButtons();

    TTwoLists* const FLists;
};

/// Lets the user choose the entries of a list view, from either table. False, and the entries stay, on Cancel.
bool SelectListValues(const TFieldContext& context, TListEdit& list, QWidget* owner);

} // namespace harbane::checkin
