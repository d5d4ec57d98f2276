#pragma once

#include "checkin/frame/ui/editors/ciFieldEditor.h"
#include "checkin/people/lists/ciValueList.h"

class QWidget;

namespace harbane {
class TRecord;
}

namespace harbane::checkin {

// What is done to all the field controls inside a widget at once.

QList<TFieldEditor*> FieldEditors(const QWidget& frame);

/// Gives the field labels, and the check boxes that ask for it, the dictionary's captions. A label's buddy takes the
/// caption as its accessible name.
void LabelFieldControls(const QWidget& frame, const TDataDictionary& dictionary);

/// Loads the editors and value labels of one data type from the columns `prefix` + the field's column, and the lists
/// from the person's attributes. A control that fails is emptied, and the user is told once, after the rest is filled.
void FillExtendedControls(QWidget& frame, const TFieldContext& context, const TRecord& row, const QString& prefix,
                          TDataType dataType, const QString& personID);

/// The same for a summary of labels, check boxes and pictures, from the "ind_" and "fam_" columns. A picture is visible
/// only when there is one that can be read.
void FillProfileLabels(QWidget& panel, const TFieldContext& context, const TRecord& row);

/// Empties the editors, and forgets what they had loaded. Labels and pictures stay.
void ClearExtendedControls(const QWidget& frame);

/// A person's three addresses or a family's two, of which any may be empty.
QStringList ReadEmailAddresses(const TRecord& row, TDataType dataType);

} // namespace harbane::checkin
