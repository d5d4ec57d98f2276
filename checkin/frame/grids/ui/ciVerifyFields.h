#pragma once

#include "checkin/frame/grids/ciGridSettings.h"

class QListWidget;
class QTreeWidget;

namespace harbane::checkin {

// The verification fields in the check-out windows: a check list to choose them, and columns to show them.

void ShowVerifyFields(QListWidget& checkList, const TVerifyFields& fields);
/// In the order in which they now stand.
TVerifyFields VerifyFieldsOf(const QListWidget& checkList);

/// Gives the list of adults "Name", "Relationship" and a column for each checked field, with their saved widths.
void BuildVerifyColumns(QTreeWidget& list, const TVerifyFields& fields, const TAppPaths& paths);
/// The field that a column of that list shows; 0 for the first two.
int VerifyColumnField(const QTreeWidget& list, int column);
void SaveVerifyColumnWidths(const QTreeWidget& list, const TAppPaths& paths);

} // namespace harbane::checkin
