#pragma once

#include "checkin/frame/grids/ciRecordQuery.h"
#include "common/grid/VXGridColumn.h"

#include <QList>

namespace harbane::checkin {

class TDataDictionary;
struct TAppPaths;

// What the station remembers of its lists of people. Whatever is missing or damaged reads as the default.

/// Numbers of the data dictionary, in the order of the columns.
using TFieldList = QList<int>;

/// Reads "00036~37~"; an item that is no number is left out.
QList<int> SplitNumberList(const QString& text);
QString JoinNumberList(const QList<int>& numbers);

TFieldList DefaultFieldList(TSelectFieldsType type);
TFieldList LoadGridColumnList(const TAppPaths& paths, const QString& gridName, TSelectFieldsType type);
void SaveGridColumnList(const TAppPaths& paths, const QString& gridName, TSelectFieldsType type,
                        const TFieldList& fields);

constexpr int DefaultColumnWidth = 100;

/// Sets the width of each column that has a number.
void RestoreGridColumnWidths(TGridColumns& columns, const TAppPaths& paths, const QString& gridName);
void SaveGridColumnWidth(const TAppPaths& paths, const QString& gridName, int fieldID, int width);

/// The widths of a grid whose columns are not fields, by position, up to the first that cannot be read.
QList<int> LoadWidthList(const TAppPaths& paths, const QString& name);
void SaveWidthList(const TAppPaths& paths, const QString& name, const QList<int>& widths);

/// A fact about an adult that the check-out desk can show, to make sure who is asking for a child.
struct TVerifyField
{
    int FieldID = 0;
    QString Caption;
    bool Checked = false;

    bool operator==(const TVerifyField&) const = default;
};

using TVerifyFields = QList<TVerifyField>;

constexpr int MaxVerifyFields = 8;

TVerifyFields LoadVerifyFields(const TAppPaths& paths, const TDataDictionary& dictionary);
void SaveVerifyFields(const TAppPaths& paths, const TVerifyFields& fields);

/// The widths of the columns of the list of adults, by position.
QList<int> LoadVerifyColumnWidths(const TAppPaths& paths);
void SaveVerifyColumnWidths(const TAppPaths& paths, const QList<int>& widths);

} // namespace harbane::checkin
