#pragma once

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciListValue.h"
#include "checkin/frame/grids/ciRecordQuery.h"

#include <QDate>

namespace harbane::checkin {

// Searching by one field of the data dictionary. Unlike the name search it finds the inactive too.

/// How the value to search a field for is entered.
enum class TSearchEditor { None, Text, Number, List, Date };

TSearchEditor SearchEditorFor(const TFieldInfo& field);

/// The fields that can be searched, in the order of their captions.
QList<const TFieldInfo*> LoadSearchFields(const TDataDictionary& dictionary, TSelectFieldsType type);

/// Whether the field's search begins with "Contains" checked.
bool SearchesAnywhere(const TFieldInfo& field);

/// The choices of a field that is searched from a list.
TListValues LoadSearchChoices(TVXData& data, const TDataDictionary& dictionary, const TFieldInfo& field);

/// Only the part that goes with the field's editor counts.
struct TSearchValue
{
    QString Text; ///< or the number
    bool Contains = false;
    TListValue Choice;
    QDate Day;
};

/// Nothing when there is no value to search for. Throws EError when the dictionary names no proper column.
std::optional<TRecordQuery> BuildFieldSearch(const TFieldInfo& field, TSelectFieldsType type,
                                             const TSearchValue& value);

} // namespace harbane::checkin
