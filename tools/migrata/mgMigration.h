#pragma once

#include "common/data/VXData.h"
#include "tools/migrata/mgSource.h"

#include <functional>

namespace harbane::migrata {

/// A source table and the table that receives its rows.
struct TTableMapping
{
    QString Source; ///< in lower case
    QString Target;
};

/// The twelve tables in the order of the conversion.
const QList<TTableMapping>& TableMap();

/// Throws EError when a table of the map is missing from the source, before anything is written.
void CheckSource(const TSourceDatabase& source);

/// Whether any of the twelve target tables has rows.
bool TargetHasCheckInData(TVXData& target);

/// A failure of the conversion, which names the table and, when it came from one, the source row (from 1).
class EMigrationError : public EError
{
public:
    EMigrationError(const QString& table, qint64 row, const QString& reason);

    QString Table() const { return FTable; }
    qint64 Row() const { return FRow; }

private:
    QString FTable;
    qint64 FRow;
};

/// Told how the conversion goes. Each call may run pending repaints; none may start another conversion.
class TMigrationObserver
{
public:
    virtual ~TMigrationObserver() = default;

    /// `index` is the table's place in TableMap().
    virtual void TableStarted(int index, qint64 rowCount) = 0;
    /// Told now and then while rows are copied, and with every row at the end.
    virtual void RowsCopied(qint64 done) = 0;
    virtual void TableDone(int index) = 0;
};

/// Replaces the check-in data of `target` by that of `source`, all of it or, when anything fails, nothing.
///
/// The action codes, reference items and events keep their source ids, which the other tables point at; the rooms of
/// the replaced events go with them. The authorisations are rebuilt from the families in the target: one row for
/// each adult of a family and each member who is neither head nor spouse, withdrawn when any source row or the target
/// before the run withdrew it. Throws EMigrationError.
void MigrateTables(const TSourceDatabase& source, TVXData& target, TMigrationObserver* observer = nullptr);

} // namespace harbane::migrata
