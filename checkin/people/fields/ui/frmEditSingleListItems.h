#pragma once

#include "checkin/frame/ui/editors/ciListEdits.h"
#include "checkin/people/fields/ui/ciListForm.h"

namespace harbane::checkin {

/// Adds, renames and deletes the values of one list, and lets the user pick one.
class TFormEditSingleListItems : public TListForm
{
    Q_OBJECT

public:
    TFormEditSingleListItems(TValueList list, const QString& title, const QString& selectedKey, QWidget* owner);

    QString SelectedKey() const { return FItems->GetDataIDAsString(); }

private:
    void Reload(const QString& selectedKey);
    void EditValue();
    void UpdateButtons();

    TListEdit* const FItems;
    QPushButton* const FOK;
};

/// Edits the list behind a drop-down. True when the user has picked a value, which the drop-down then shows; otherwise
/// it keeps its own, under whatever text that has now.
bool EditListValues(const TFieldContext& context, TComboEdit& combo, QWidget* owner);

/// Opens a small form with its top left corner `offset` left of and above the mouse pointer, when there is room.
void PlaceNearMouse(TVXForm& form, QPoint offset);

} // namespace harbane::checkin
