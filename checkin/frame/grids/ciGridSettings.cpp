/*
 * Keeps a station's grid columns, their widths and the facts shown at check-out in INI files. A
 * list is stored as one string of numbers, and its loader parses that string again, leaving out or
 * stopping at bad items before any default steps in. Widths of field columns are stored under the
 * field's number and so follow a column that is moved, while the other widths go by position. The
 * functions share no state except those files.
 */
#include "checkin/frame/grids/ciGridSettings.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "common/settings/VXIniFile.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

const QString SelectFields = "SELECT FIELDS";

// The grid's own section holds these two keys beside the width keys, which are plain field
// numbers. The letters keep a column list from colliding with a width, and let one grid name
// remember a family list and a people list apart.
QString ListKey(TSelectFieldsType type)
{
    return type == TSelectFieldsType::ftfamily ? "FAM" : "IND";
}

// The fallback also steps in when the text has items but none of them is a positive number: "0~0"
// gives the fallback, while "0~37" gives just 37.
QList<int> NumbersOr(const QString& text, const QList<int>& fallback)
{
    const QList<int> numbers = SplitNumberList(text);
    return numbers.isEmpty() ? fallback : numbers;
}

/// Widths go by position, so those behind a damaged one would land on the wrong columns.
QList<int> LeadingWidths(const QString& text)
{
    QList<int> widths;
    for (const QString& item : SplitIdList(text)) {
        // Zero and negative widths end the list too: "120~0~80" gives 120 alone, and the 80 is not
        // moved up to the second column.
        const int width = SafeStrToInt(item);
        if (width <= 0)
            break;
        widths += width;
    }
    return widths;
}

} // namespace

QList<int> SplitNumberList(const QString& text)
{
    QList<int> numbers;
    for (const QString& item : SplitIdList(text)) {
        if (const int number = SafeStrToInt(item); number > 0)
            numbers += number;
    }
    return numbers;
}

QString JoinNumberList(const QList<int>& numbers)
{
    QStringList items;
    for (const int number : numbers)
        items += QString::number(number);
    return JoinIdList(items);
}

TFieldList DefaultFieldList(TSelectFieldsType type)
{
    return type == TSelectFieldsType::ftfamily ? TFieldList{67} : TFieldList{36, 37, 70};
}

TFieldList LoadGridColumnList(const TAppPaths& paths, const QString& gridName, TSelectFieldsType type)
{
    return NumbersOr(ReadIniString(paths.GridsINI, gridName, ListKey(type)), DefaultFieldList(type));
}

void SaveGridColumnList(const TAppPaths& paths, const QString& gridName, TSelectFieldsType type,
                        const TFieldList& fields)
{
    WriteIniString(paths.GridsINI, gridName, ListKey(type), JoinNumberList(fields));
}

void RestoreGridColumnWidths(TGridColumns& columns, const TAppPaths& paths, const QString& gridName)
{
    const TIniFile file(paths.GridsINI);
    for (TGridColumn& column : columns) {
        // Number 0 means that the column shows no field, so there is no key to look up and it
        // keeps the width it came with.
        if (column.Number == 0)
            continue;
        const int width = file.ReadInteger(gridName, QString::number(column.Number));
        // A width outside the limits is replaced by the default and not pulled to the nearest
        // limit.
        column.Width = width >= NarrowestColumn && width <= WidestColumn ? width : DefaultColumnWidth;
    }
}

void SaveGridColumnWidth(const TAppPaths& paths, const QString& gridName, int fieldID, int width)
{
    WriteIniInteger(paths.GridsINI, gridName, QString::number(fieldID), width);
}

QList<int> LoadWidthList(const TAppPaths& paths, const QString& name)
{
    return LeadingWidths(ReadIniString(paths.CIGridSettingsINI, SelectFields, name + "_WIDTH"));
}

void SaveWidthList(const TAppPaths& paths, const QString& name, const QList<int>& widths)
{
    WriteIniString(paths.CIGridSettingsINI, SelectFields, name + "_WIDTH", JoinNumberList(widths));
}

TVerifyFields LoadVerifyFields(const TAppPaths& paths, const TDataDictionary& dictionary)
{
    const TIniFile file(paths.CIUserPrefINI);
    const TFieldList offered = NumbersOr(file.ReadString(SelectFields, "VERIFY"), {83, 79, 77, 74, 21, 46, 47, 27});
    const TFieldList checked = NumbersOr(file.ReadString(SelectFields, "VERIFY_SELECTED"), {83, 79});

    TVerifyFields fields;
    // The cap holds on reading as well as on saving, so a longer stored list is cut to its first
    // eight. A number that is checked but not among those offered has no entry to mark and is
    // dropped.
    for (const int fieldID : offered.mid(0, MaxVerifyFields))
        fields += {fieldID, dictionary.GetDescription(fieldID), checked.contains(fieldID)};
    return fields;
}

void SaveVerifyFields(const TAppPaths& paths, const TVerifyFields& fields)
{
    TFieldList offered;
    TFieldList checked;
    for (const TVerifyField& field : fields.mid(0, MaxVerifyFields)) {
        // The checked fields are stored a second time in their own list, because the first one
        // carries only numbers and their order.
        offered += field.FieldID;
        if (field.Checked)
            checked += field.FieldID;
    }
    TIniFile::Update(paths.CIUserPrefINI, [&](TIniFile& file) {
        file.WriteString(SelectFields, "VERIFY", JoinNumberList(offered));
        file.WriteString(SelectFields, "VERIFY_SELECTED", JoinNumberList(checked));
    });
}

QList<int> LoadVerifyColumnWidths(const TAppPaths& paths)
{
    const QList<int> widths = LeadingWidths(ReadIniString(paths.CIUserPrefINI, SelectFields, "VERIFY_COLWIDTH"));
    return widths.isEmpty() ? QList<int>(4, DefaultColumnWidth) : widths;
}

void SaveVerifyColumnWidths(const TAppPaths& paths, const QList<int>& widths)
{
    WriteIniString(paths.CIUserPrefINI, SelectFields, "VERIFY_COLWIDTH", JoinNumberList(widths));
}

} // namespace harbane::checkin
