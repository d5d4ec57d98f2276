#pragma once

#include "checkin/frame/ui/editors/ciListEdits.h"
#include "checkin/people/lists/ciValueList.h"

namespace harbane::checkin {

// Binding drop-downs and list views to their reference lists.

/// Fills the drop-down with the list DBKeyColumn, and selects nothing.
void LoadComboItems(const TFieldContext& context, TComboEdit& combo);

/// Fills it too, and lets the user keep the list from there: a right click edits it, and a text that is typed in
/// is offered as a new value when the field is left.
void LoadReferenceCombo(const TFieldContext& context, TComboEdit& combo);

/// For gender and grade.
void LoadFixedComboItems(const TDataDictionary& dictionary, TComboEdit& combo);

/// If the user has typed a text that the list lacks, asks whether to add it, and otherwise takes it out again.
/// Returns false in that last case. A form calls this before it saves, as the field may not have been left.
bool ComboAddNewValue(const TFieldContext& context, TComboEdit& combo);

/// The person's values of the list DBKeyColumn, of either table.
void LoadPersonAttributeList(const TFieldContext& context, const QString& indID, TListEdit& list);

/// A right click on the list opens the two-list chooser.
void ChooseOnRightClick(const TFieldContext& context, TListEdit& list);

/// Enter moves on to the next control, as Tab does.
void EnterAsTab(QWidget& control);

} // namespace harbane::checkin
