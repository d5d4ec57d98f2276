#pragma once

#include "common/system/VXErrors.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>

namespace harbane::migrata {

/// What a column of the previous generation's database holds, as far as the conversion cares.
enum class TSourceKind { Text, Memo, Integer, Boolean, Float, DateTime, Other };

struct TSourceColumn
{
    QString Name;
    TSourceKind Kind = TSourceKind::Text;
};

/// A value of the source that cannot be turned into what its column says it holds.
class EUnreadableValue : public EError
{
public:
    using EError::EError;
};

/// The previous generation's database as the conversion sees it: tables of typed rows, read and never written.
///
/// Each value of a row is NULL, or of the type that its column's kind names: QString, qint64, bool, double or
/// QDateTime. A value of kind Other is always NULL.
class TSourceDatabase
{
public:
    virtual ~TSourceDatabase() = default;

    /// The names as the file has them.
    virtual QStringList TableNames() const = 0;
    virtual QList<TSourceColumn> Columns(const QString& table) const = 0;
    virtual qint64 RowCount(const QString& table) const = 0;
    /// Calls `onRow` with each row in the file's order; the values are in the order of Columns().
    virtual void ReadRows(const QString& table, const std::function<void(const QVariantList& row)>& onRow) const = 0;
};

/// A source held in memory, which the tests and the figures fill.
class TMemorySource : public TSourceDatabase
{
public:
    void AddTable(const QString& name, QList<TSourceColumn> columns);
    void AddRow(const QString& table, QVariantList row);

    QStringList TableNames() const override;
    QList<TSourceColumn> Columns(const QString& table) const override;
    qint64 RowCount(const QString& table) const override;
    void ReadRows(const QString& table, const std::function<void(const QVariantList& row)>& onRow) const override;

private:
    struct TTable
    {
        QString Name;
        QList<TSourceColumn> Columns;
        QList<QVariantList> Rows;
    };

    const TTable& Find(const QString& table) const;

    QList<TTable> FTables;
};

} // namespace harbane::migrata
