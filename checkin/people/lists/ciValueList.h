#pragma once

#include "checkin/frame/ciListValue.h"
#include "checkin/people/lists/ciReferenceLists.h"

namespace harbane::checkin {

class TAppConfiguration;
class TDataDictionary;

/// What a field needs to be captioned, filled and to have its list edited.
struct TFieldContext
{
    TVXData& Data;
    const TAppConfiguration& Config;
    TDataDictionary& Dictionary;
};

/// One reference list, of either table. Every change is stored at once.
class TValueList
{
public:
    /// `keyColumn` is the list's name in csreftbl, or its typeid in cireference.
    TValueList(const TFieldContext& context, TListKeys keys, QString keyColumn);

    /// Ordered by text.
    TListValues Load() const;
    /// Those that one person has.
    TListValues LoadForPerson(const QString& indID) const;

    /// The value with that text, in any case.
    std::optional<TListValue> Find(const QString& text) const;
    /// Nothing when the list has that text already.
    [[nodiscard]] std::optional<TListValue> Add(const QString& text) const;
    /// Adds those lines that are neither blank nor in the list; all of them or none.
    void BulkAdd(QStringList lines) const;
    /// False when another value has that text.
    [[nodiscard]] bool Rename(const QString& key, const QString& text) const;

    /// Whether anybody has the value, as an attribute or in a column that draws on this list.
    bool IsInUse(const TListValue& value) const;
    TDeleteItemResult Delete(const TListValue& value) const;

private:
    TReferenceKind Kind() const { return TReferenceKind(FKeyColumn.toInt()); }
    QString Insert(const QString& text) const;
    bool IsInAColumn(const TListValue& value) const;

    TFieldContext FContext;
    TListKeys FKeys;
    QString FKeyColumn;
};

/// The choices of gender and grade, which no table holds; none for any other field.
TListValues FixedListValues(const TDataDictionary& dictionary, int fieldID);

/// Gives a field another caption, for every station.
void SaveFieldLabel(const TFieldContext& context, int fieldID, const QString& text);

} // namespace harbane::checkin
