#pragma once

#include <QString>
#include <QStringList>

namespace harbane {

/// The pieces of SQL that the two back ends spell differently. The arguments are SQL, never values.
class TDialect
{
public:
    explicit TDialect(bool mysql) : FMySQL(mysql) {}

    /// "mysql" or "sqlite", as in the names of the SQL folders and files.
    QString Name() const;

    /// The station's date. The database's own is that of the server's time zone, or of UTC.
    static QString Today();

    /// Followed by the table: inserts nothing where a unique key is taken.
    QString InsertIgnore() const;

    /// A test that a membership table's flag does not mark the row inactive.
    QString IsActive(const QString& flagColumn) const;

    /// An expression as an integer; 0 when it is a text that holds none.
    QString AsInteger(const QString& expression) const;

    /// Expressions joined into one text, which is NULL when one of them is.
    QString Concat(const QStringList& expressions) const;

private:
    bool FMySQL;
};

} // namespace harbane
