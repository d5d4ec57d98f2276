#pragma once

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/grids/ciGridSettings.h"

namespace harbane::checkin {

/// Reads the rows of one load of people or families as a list shows them. A text is made when it is asked for, so a
/// load costs little more than its statement. A `field` is a position among the chosen fields.
class TGridCells
{
public:
    /// The columns of the table that rows need for these fields.
    static QStringList ColumnsFor(const TDataDictionary& dictionary, TSelectFieldsType type, const TFieldList& fields);

    /// Reads the reference lists of the chosen fields, and the attributes of these rows, as they are now.
    /// A number that the dictionary lacks is skipped; a field whose column the rows lack stays empty.
    TGridCells(TVXData& data, const TDataDictionary& dictionary, TSelectFieldsType type, const TFieldList& fields,
               const THBQuery& rows);

    /// For further people, whose rows have the same columns.
    void ReadAttributes(const THBQuery& rows);

    int FieldCount() const { return int(FFields.size()); }
    const TFieldInfo& Field(int field) const { return FFields[field].Info; }

    QString ID(const TRecord& row) const { return Stored(row, FKeyColumn); }
    QString FullName(const TRecord& row, bool usePreferredName) const;
    QString Status(const TRecord& row) const { return Stored(row, FStatusColumn); }
    QString InactiveFlag(const TRecord& row) const { return Stored(row, FInactiveColumn); }
    bool IsInactive(const TRecord& row) const;
    bool IsDeceased(const TRecord& row) const;

    QString StoredValue(const TRecord& row, int field) const { return Stored(row, FFields[field].Column); }
    QString Text(const TRecord& row, int field) const;
    /// Asks the database, each time. Empty when there is none.
    QByteArray Picture(const TRecord& row) const;

private:
    using TColumn = std::optional<qsizetype>;

    enum class TSource { Nothing, Column, Reference, Attributes };

    struct TField
    {
        TFieldInfo Info;
        TSource Source;
        TColumn Column;
        TColumn UnlistedColumn;
        /// A reference field's descriptions by code; an attribute field's, joined, by person.
        QHash<QString, QString> Descriptions;
    };

    static TSource SourceOf(const TFieldInfo& field);
    static QString Stored(const TRecord& row, TColumn column);

    void ReadReferences(TField& field);
    void ReadAttributes(TField& field, const THBQuery& rows);

    TVXData* FData;
    TSelectFieldsType FType;
    TColumn FKeyColumn;
    TColumn FStatusColumn;
    TColumn FInactiveColumn;
    std::vector<TField> FFields;
};

} // namespace harbane::checkin
