#pragma once

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/grids/ciRecordQuery.h"

namespace harbane::checkin {

/// The fields that the user may show in a list of this kind, or search it by, in the order of their captions.
QList<const TFieldInfo*> DisplayFields(const TDataDictionary& dictionary, TSelectFieldsType type);

/// What a list shows for the value in a field's column, unless that is a reference code.
/// `unlisted` is the row's flag for this field.
QString FieldText(const TFieldInfo& field, const QString& value, bool unlisted);

/// Whether the texts of this field would sort wrongly, as dates that begin with the month and grades do.
bool SortsByStoredValue(const TFieldInfo& field);
/// A number that puts the values of such a field in order; 0 for no value.
qint64 StoredValueRank(const TFieldInfo& field, const QString& value);

} // namespace harbane::checkin
