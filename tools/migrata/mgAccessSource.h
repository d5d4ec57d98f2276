#pragma once

#include "tools/migrata/mgSource.h"

#include <memory>

namespace harbane::migrata {

/// The text shown for any file that is not the previous generation's database.
QString NotAVersion1DatabaseMessage();

/// An Access file, opened read-only. Dates are asked of the library with four-digit years.
class TAccessSource : public TSourceDatabase
{
public:
    /// Throws EError with NotAVersion1DatabaseMessage() when the file is not an Access database.
    explicit TAccessSource(const QString& fileName);
    ~TAccessSource() override;

    QStringList TableNames() const override;
    QList<TSourceColumn> Columns(const QString& table) const override;
    qint64 RowCount(const QString& table) const override;
    void ReadRows(const QString& table, const std::function<void(const QVariantList& row)>& onRow) const override;

private:
    struct THandle;
    std::unique_ptr<THandle> FHandle;
};

} // namespace harbane::migrata
