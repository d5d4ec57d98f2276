#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

// clang-format off
enum class TFieldType {
    ftNumber, ftPhone, ftAge, ftAlpha, ftMultiLookup, ftLookup, ftDate, ftMonth, ftMthDay, ftYear,
    ftNote, ftGrade, ftPicture, ftHours, ftDateTime, ftFamID, ftIndID, ftText, ftEvent, ftGender
};
// clang-format on

/// One field of the data dictionary. Most members are named after the columns that they come from.
struct TFieldInfo
{
    QString GridFieldName; ///< the field's number in five digits, as the saved grid settings name it
    QString rec_id;
    QString tbl_type; ///< "IND" or "FAM"
    QString file_name;
    QString field_id;
    QString field_name; ///< "table->column", or the column alone
    QString field_type;
    QString descs; ///< the default caption
    QString functions;
    QString value;
    QString category;
    QString col_state;
    QString lk_table;
    QString lk_key;
    QString udf2;
    QString unlst_field;
    QString dbfieldname; ///< the column alone
    QString userdesc;    ///< the caption that is shown
    QString datatype;    ///< "TEXT", "ATTR", "REF" or "PIC"
    bool display = false;
    bool ckfield = false; ///< from Check-In's own field table
    int lbl_id = 0;       ///< the field's number
    bool searchfield = false;
    int width = 0;
    TFieldType fielddatatype = TFieldType::ftAlpha;
};

/// The database's fields with their captions and types: the membership program's, then Check-In's own.
class TDataDictionary
{
public:
    /// Replaces all fields, which ends the life of the pointers given out before.
    void Load(TVXData& data);

    const std::vector<TFieldInfo>& Fields() const { return FFields; }
    int GetCount() const { return int(FFields.size()); }
    /// By position, and by the field's number; null when there is none.
    const TFieldInfo* GetFieldData(int index) const;
    const TFieldInfo* GetData(int fieldID) const;

    // Empty for an unknown field.

    QString GetDescription(int fieldID) const;
    QString GetSystemDefault(int fieldID) const;
    QString GetDBFieldName(int fieldID) const;

    /// Changes the caption in memory only.
    void SetDescription(int fieldID, const QString& caption);

private:
    void LoadMembershipFields(TVXData& data);
    void LoadCheckInFields(TVXData& data);
    void Add(TFieldInfo field);
    QString TextOf(int fieldID, QString TFieldInfo::*member) const;

    std::vector<TFieldInfo> FFields;
    QHash<int, int> FIndexByID;
};

/// A function that the dictionary does not know counts as plain text.
TFieldType GetFieldDataType(const QString& functions, int fieldID, bool hasLookupKey);

/// Whether the field may be chosen as a column of a list.
bool IsDisplayField(int fieldID, const QString& tableType, const QString& colState, const QString& category);

} // namespace harbane::checkin
