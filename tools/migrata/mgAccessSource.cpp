#include "tools/migrata/mgAccessSource.h"

#include <QDateTime>
#include <QFile>
#include <QObject>

#include <mdbtools.h>

#include <vector>

namespace harbane::migrata {
namespace {

constexpr auto DateFormat = "%Y-%m-%d %H:%M:%S";
constexpr auto QtDateFormat = "yyyy-MM-dd HH:mm:ss";

TSourceKind KindOf(int columnType)
{
    switch (columnType) {
    case MDB_TEXT:
    case MDB_REPID: // a GUID, which the library writes out as text
        return TSourceKind::Text;
    case MDB_MEMO:
        return TSourceKind::Memo;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return TSourceKind::Integer;
    case MDB_BOOL:
        return TSourceKind::Boolean;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
        return TSourceKind::Float;
    case MDB_DATETIME:
        return TSourceKind::DateTime;
    default:
        return TSourceKind::Other;
    }
}

/// A table definition with its columns read, freed with the object.
class TTableDef
{
public:
    TTableDef(MdbHandle* mdb, const QString& name)
    {
        QByteArray utf8 = name.toUtf8();
        FTable = mdb_read_table_by_name(mdb, utf8.data(), MDB_TABLE);
        if (!FTable)
            throw EError(QObject::tr("The table %1 is missing.").arg(name));
        mdb_read_columns(FTable);
    }
    ~TTableDef() { mdb_free_tabledef(FTable); }
    TTableDef(const TTableDef&) = delete;
    TTableDef& operator=(const TTableDef&) = delete;

    MdbTableDef* operator->() const { return FTable; }
    MdbTableDef* Get() const { return FTable; }

    MdbColumn* Column(unsigned int index) const
    {
        return static_cast<MdbColumn*>(g_ptr_array_index(FTable->columns, index));
    }

private:
    MdbTableDef* FTable = nullptr;
};

QVariant ValueOf(TSourceKind kind, const QByteArray& text, bool empty)
{
    if (kind == TSourceKind::Boolean)
        return text == "1";
    // The library gives NULL and the empty text alike.
    if (empty || kind == TSourceKind::Other)
        return {};

    bool ok = true;
    QVariant value;
    switch (kind) {
    case TSourceKind::Text:
    case TSourceKind::Memo:
        value = QString::fromUtf8(text);
        break;
    case TSourceKind::Integer:
        value = text.toLongLong(&ok);
        break;
    case TSourceKind::Float:
        value = text.toDouble(&ok);
        break;
    case TSourceKind::DateTime: {
        const QDateTime time = QDateTime::fromString(QString::fromLatin1(text), QtDateFormat);
        ok = time.isValid();
        value = time;
        break;
    }
    default:
        break;
    }
    if (!ok)
        throw EUnreadableValue(QObject::tr("The value \"%1\" cannot be read.").arg(QString::fromUtf8(text)));
    return value;
}

} // namespace

QString NotAVersion1DatabaseMessage()
{
    return QObject::tr("This file is not a valid Check-In version 1 database.");
}

struct TAccessSource::THandle
{
    MdbHandle* Mdb = nullptr;
};

TAccessSource::TAccessSource(const QString& fileName) : FHandle(std::make_unique<THandle>())
{
    // Without flags the file is opened for reading only.
    FHandle->Mdb = mdb_open(QFile::encodeName(fileName).constData(), MDB_NOFLAGS);
    if (!FHandle->Mdb)
        throw EError(NotAVersion1DatabaseMessage());
    if (!mdb_read_catalog(FHandle->Mdb, MDB_TABLE)) {
        mdb_close(FHandle->Mdb);
        throw EError(NotAVersion1DatabaseMessage());
    }
    mdb_set_date_fmt(FHandle->Mdb, DateFormat);
}

TAccessSource::~TAccessSource()
{
    mdb_close(FHandle->Mdb);
}

QStringList TAccessSource::TableNames() const
{
    QStringList names;
    for (unsigned int i = 0; i < FHandle->Mdb->num_catalog; ++i) {
        const auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(FHandle->Mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(const_cast<MdbCatalogEntry*>(entry)))
            names.append(QString::fromUtf8(entry->object_name));
    }
    return names;
}

QList<TSourceColumn> TAccessSource::Columns(const QString& table) const
{
    const TTableDef def(FHandle->Mdb, table);
    QList<TSourceColumn> columns;
    for (unsigned int i = 0; i < def->num_cols; ++i) {
        const MdbColumn* column = def.Column(i);
        columns.append({.Name = QString::fromUtf8(column->name), .Kind = KindOf(column->col_type)});
    }
    return columns;
}

qint64 TAccessSource::RowCount(const QString& table) const
{
    const TTableDef def(FHandle->Mdb, table);
    return def->num_rows;
}

void TAccessSource::ReadRows(const QString& table, const std::function<void(const QVariantList&)>& onRow) const
{
    const TTableDef def(FHandle->Mdb, table);
    const unsigned int count = def->num_cols;
    const size_t size = FHandle->Mdb->bind_size;

    std::vector<QByteArray> buffers(count, QByteArray(static_cast<qsizetype>(size), '\0'));
    std::vector<int> lengths(count, 0);
    std::vector<TSourceKind> kinds(count);
    for (unsigned int i = 0; i < count; ++i) {
        kinds[i] = KindOf(def.Column(i)->col_type);
        mdb_bind_column(def.Get(), static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }

    mdb_rewind_table(def.Get());
    QVariantList row(count);
    qint64 number = 1;
    for (; mdb_fetch_row(def.Get()); ++number) {
        for (unsigned int i = 0; i < count; ++i) {
            const QByteArray text(buffers[i].constData(), lengths[i]);
            try {
                row[i] = ValueOf(kinds[i], text, lengths[i] == 0);
            } catch (const EUnreadableValue& error) {
                throw EUnreadableValue(QObject::tr("Row %1, column %2: %3")
                                           .arg(number)
                                           .arg(QString::fromUtf8(def.Column(i)->name), error.Message()));
            }
        }
        onRow(row);
    }
    // The library ends a table quietly at a page that it cannot read, so a cut file would lose its last rows.
    const qint64 read = number - 1;
    if (read != def->num_rows) {
        throw EUnreadableValue(QObject::tr("The table %1 is damaged: %2 of its %3 rows can be read.")
                                   .arg(table)
                                   .arg(read)
                                   .arg(def->num_rows));
    }
}

} // namespace harbane::migrata
