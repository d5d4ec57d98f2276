#pragma once

#include "reports/engine/data/uReportDataSet.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include <deque>
#include <span>

namespace harbane::reports {

/// Where one preparation stands in one data set.
class TDataCursor
{
    Q_DECLARE_TR_FUNCTIONS(TDataCursor)

public:
    static constexpr int Released = -1;

    explicit TDataCursor(const TReportDataSet& dataSet);

    /// All rows, or for a detail those of its master's current row. The span lives as long as the cursor.
    std::span<const int> Rows() const;

    /// A cursor that no band holds on a row is released, and reads the first of its rows.
    int HeldRow() const { return FHeldRow; }
    /// Releases the details, whose rows belonged to the row before.
    void Hold(int row);

    /// Of two fields with one name the first counts. Throws EError when there is none.
    int FieldIndex(const QString& name) const;
    /// Null when there is no row to read.
    QVariant Value(int field) const;

    const TReportDataSet& DataSet() const { return FDataSet; }

private:
    friend class TDataCursors;
    void Follow(TDataCursor& master, const TMasterLink& link);

    const TReportDataSet& FDataSet;
    QHash<QString, int> FFields;
    std::vector<int> FAllRows;
    int FHeldRow = Released;

    const TDataCursor* FMaster = nullptr;
    int FMasterField = 0;
    std::vector<TDataCursor*> FDetails;
    QHash<QString, std::vector<int>> FRowsByKey;
};

/// A cursor for each attached data set, with the details following their masters.
class TDataCursors
{
    Q_DECLARE_TR_FUNCTIONS(TDataCursors)
    Q_DISABLE_COPY_MOVE(TDataCursors)

public:
    /// The held row of every cursor.
    using TPosition = QVarLengthArray<int, 8>;

    /// Throws EError for a link that names no data set or field, or that leads in a circle.
    explicit TDataCursors(const TDataSetList& dataSets);

    /// Throws EError when there is none of that name.
    TDataCursor& Named(const QString& name);

    TPosition Position() const;
    void MoveTo(const TPosition& position);

private:
    std::deque<TDataCursor> FCursors;
    QHash<QString, TDataCursor*> FByName;
};

/// Puts the cursors back where they were when it was made.
class TKeptPosition
{
    Q_DISABLE_COPY_MOVE(TKeptPosition)

public:
    explicit TKeptPosition(TDataCursors& cursors) : FCursors(cursors), FPosition(cursors.Position()) {}
    ~TKeptPosition() { FCursors.MoveTo(FPosition); }

private:
    TDataCursors& FCursors;
    TDataCursors::TPosition FPosition;
};

} // namespace harbane::reports
