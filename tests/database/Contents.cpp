/*
 * Turns query results into lines of text, so that databases on different back ends can be
 * compared. Lines does the conversion, and TableNames and ExpectSameRows are built on it.
 */
#include "tests/database/Contents.h"

#include "tests/support/Test.h"

namespace harbane::test {

QStringList Lines(TVXData& data, const QString& sql, const TParams& params)
{
    QStringList lines;
    for (const TRecord& row : data.Query(sql, params)) {
        QStringList values;
        for (qsizetype i = 0; i < row.Fields().size(); ++i) {
            const QVariant& value = row.Value(i);
            // Null gets a word of its own, so that it does not pass for an empty string.
            if (value.isNull())
                values << "NULL";
            else if (value.typeId() == QMetaType::QByteArray)
                values << QCryptographicHash::hash(value.toByteArray(), QCryptographicHash::Md5).toHex();
            else
                values << ValueAsString(value);
        }
        lines << values.join('|');
    }
    return lines;
}

QStringList TableNames(TVXData& data)
{
    QStringList names =
        Lines(data, data.RDBMS() ? "select table_name from information_schema.tables "
                                   "where table_schema = database() and table_type = 'BASE TABLE'"
                                 : "select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
    // Sorting here gives one order whatever the collation of the back end.
    names.sort();
    return names;
}

void ExpectSameRows(TVXData& one, TVXData& other)
{
    ASSERT_EQ(TableNames(one), TableNames(other));
    for (const QString& table : TableNames(one)) {
        const QString sql = "select * from " + table + " order by 1";
        const QStringList these = Lines(one, sql);
        const QStringList those = Lines(other, sql);
        // Without equal sizes the loop below could read past the end of the second list.
        ASSERT_EQ(these.size(), those.size()) << qPrintable(table);
        for (qsizetype i = 0; i < these.size(); ++i)
            ASSERT_EQ(these[i], those[i]) << qPrintable(table);
    }
}

} // namespace harbane::test
