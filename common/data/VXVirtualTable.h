#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace harbane {

enum class TFieldKind { Text, Integer, Float, Boolean, DateTime, Blob };

struct TFieldDef
{
    QString Name;
    TFieldKind Kind = TFieldKind::Text;
    int DisplayWidth = 0; ///< in characters; a hint for whoever shows the field, and never a limit
};

using TFieldDefs = QList<TFieldDef>;

/// One row, of a query or of a table in memory. It is a value, and outlives the table that it came from.
///
/// Field names ignore case, and an unknown one throws EError. The readers convert, so that they give the same on
/// both back ends; NULL reads as empty, 0, false or an invalid date.
class TRecord
{
public:
    TRecord(std::shared_ptr<const TFieldDefs> fields, QVariantList values);

    const TFieldDefs& Fields() const { return *FFields; }
    bool HasField(const QString& name) const;

    const QVariant& Value(qsizetype index) const { return FValues[index]; }
    const QVariant& FieldAsVariant(const QString& name) const;
    bool IsNull(const QString& name) const { return FieldAsVariant(name).isNull(); }

    QString FieldAsString(const QString& name) const;
    /// The first character; '\0' for an empty value.
    QChar FieldAsChar(const QString& name) const;
    int FieldAsInteger(const QString& name) const;
    bool FieldAsBoolean(const QString& name) const;
    double FieldAsFloat(const QString& name) const;
    QDateTime FieldAsDateTime(const QString& name) const;
    QDate FieldAsDate(const QString& name) const { return FieldAsDateTime(name).date(); }
    QByteArray FieldAsBlob(const QString& name) const;

    void SetValue(qsizetype index, QVariant value) { FValues[index] = std::move(value); }
    void Replace(const QString& name, QVariant value);
    void ReplaceString(const QString& name, const QString& value) { Replace(name, value); }
    void ReplaceInteger(const QString& name, qint64 value) { Replace(name, value); }
    void ReplaceBoolean(const QString& name, bool value) { Replace(name, value); }
    void ReplaceFloat(const QString& name, double value) { Replace(name, value); }
    void ReplaceDateTime(const QString& name, const QDateTime& value) { Replace(name, value); }
    void ReplaceBlob(const QString& name, const QByteArray& value) { Replace(name, value); }

private:
    qsizetype IndexOf(const QString& name) const;

    std::shared_ptr<const TFieldDefs> FFields;
    QVariantList FValues;
};

/// Records of the same fields, in memory.
class THBVirtualTable
{
public:
    explicit THBVirtualTable(TFieldDefs fields = {});

    const TFieldDefs& Fields() const { return *FFields; }
    /// Of two fields with one name the first counts.
    std::optional<qsizetype> FindField(const QString& name) const;

    qsizetype RecordCount() const { return std::ssize(FRecords); }
    bool IsEmpty() const { return FRecords.empty(); }
    std::optional<TRecord> First() const;
    const TRecord& operator[](qsizetype index) const { return FRecords[index]; }
    TRecord& operator[](qsizetype index) { return FRecords[index]; }
    auto begin() const { return FRecords.begin(); }
    auto end() const { return FRecords.end(); }
    auto begin() { return FRecords.begin(); }
    auto end() { return FRecords.end(); }

    /// The values go to the fields by position; the fields left over are NULL.
    /// The reference holds until the next record is added or deleted.
    TRecord& Append(QVariantList values = {});
    /// Appends the values of `source`, by position.
    TRecord& CopyRecord(const TRecord& source);
    void Delete(qsizetype index) { FRecords.erase(FRecords.begin() + index); }
    void Clear() { FRecords.clear(); }

private:
    std::shared_ptr<const TFieldDefs> FFields;
    std::vector<TRecord> FRecords;
};

// What the readers do to a value, for those who go by position.

QString ValueAsString(const QVariant& value);
bool ValueAsBoolean(const QVariant& value);
QDateTime ValueAsDateTime(const QVariant& value);

/// "yyyy-mm-dd hh:nn:ss.zzz", as the tables hold a date and time.
QString ToStoredDateTime(const QDateTime& value);

} // namespace harbane
