#pragma once

#include <QString>

#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::reports {

/// One field of the membership database's dictionary, as the report writer captions it.
struct TFieldInfoItem
{
    QString LBL_ID; ///< five digits, "00130"
    QString TBL_TYPE;
    QString FILE_NAME;
    QString FIELD_NAME; ///< without the table that leads it: "FIRST_NAME" of "CSIND->FIRST_NAME"
    QString FIELD_TYPE;
    QString DESCS; ///< the system's caption
    QString CATEGORY;
    QString COL_STATE;
    QString LK_TABLE;
    QString FIELDFUNC;
    QString USERDESC; ///< the church's own caption, else the system's; trimmed
    QString DATATYPE; ///< "TEXT", "ATTR" or "REF"
    bool DISPLAY = false;
};

/// The captions that the church gives the fields of families and individuals, so that the report writer can show
/// "First Name" where a data set says first_name. Contribution columns, which the dictionary does not describe, have
/// captions of their own.
class TRWDataDictionary
{
public:
    /// Reads both lists anew. A failed statement throws, and leaves the rows read until then.
    void Load(TVXData& data);
    void LoadFamilyFields(TVXData& data);
    void LoadIndividualFields(TVXData& data);

    int CountFamFields() const { return int(FFamilyFieldList.size()); }
    int CountIndFields() const { return int(FIndFieldList.size()); }

    // A field type that begins with "FAM" in any case asks the family list, any other the individual one.

    /// An item whose LBL_ID is "-1" for a negative index; throws std::out_of_range beyond the list.
    TFieldInfoItem GetFieldData(const QString& fieldType, int index) const;
    /// The first whose FIELD_NAME is the name in upper case; an empty item when there is none.
    TFieldInfoItem GetFieldData(const QString& fieldType, const QString& fieldName) const;
    /// By the label number, written with five digits; an empty item when there is none.
    TFieldInfoItem GetFieldDataByID(const QString& fieldType, int fieldID) const;
    QString GetSystemDefault(const QString& fieldType, int fieldID) const;
    QString GetDescription(const QString& fieldType, int fieldID) const;
    /// The caption of the field of that name, whatever its letter case, as the report engine finds fields; else the
    /// caption of a contribution column; else empty.
    QString GetDescription(const QString& fieldType, const QString& fieldName) const;

private:
    const std::vector<TFieldInfoItem>& ListOf(const QString& fieldType) const;
    void LoadList(TVXData& data, const QString& type, const QString& fileName, std::vector<TFieldInfoItem>& list);

    std::vector<TFieldInfoItem> FFamilyFieldList;
    std::vector<TFieldInfoItem> FIndFieldList;
};

/// The caption of a contribution column, by its name in any case; empty for any other name.
QString ContributionCaption(const QString& fieldName);

} // namespace harbane::reports
