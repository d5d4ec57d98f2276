/*
 * Times the conversion of generated check-in tables into a SQLite test database and sets it
 * against plain inserts of the same rows. GeneratedSource fills an in-memory source from the test
 * congregation, and both measurements read that one source. The authorisations that the conversion
 * has written are read back between the two measurements, because InsertBare needs them as input
 * and the second measurement clears the tables again.
 */
#include "bench/support/Figure.h"
#include "checkin/people/ciIndividual.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tools/migrata/mgMigration.h"

namespace harbane::bench {
namespace {

using migrata::TSourceKind;
using namespace test;

// Both logs get this many rows, so InsertBare writes 200'000 log rows besides the authorisations.
constexpr int LogRows = 100'000;
constexpr int People = 20'000;

// The order matters: AddRow gives its values in it and InsertBare reads them back by position, so
// that row[1] is HBFAMILYID and row[10] is KIOSKNAME. A column put in between shifts everything
// after it.
const QList<migrata::TSourceColumn> LogColumns{
    {"REC_ID", TSourceKind::Integer},        {"HBFAMILYID", TSourceKind::Text},
    {"HBPERSONID", TSourceKind::Text},       {"SECURITYCODE", TSourceKind::Text},
    {"AUTHORIZEDID", TSourceKind::Text},     {"AUTHLEVEL", TSourceKind::Integer},
    {"CHECKEDIN", TSourceKind::DateTime},    {"CHECKEDOUT", TSourceKind::DateTime},
    {"CHECKINSESSIONID", TSourceKind::Text}, {"CHECKEDINBY", TSourceKind::Text},
    {"KIOSKNAME", TSourceKind::Text},        {"CreatedBy", TSourceKind::Text},
    {"CreatedDate", TSourceKind::DateTime}};
// InsertBare counts on this order too: row[1] is the person, row[2] the event and row[3] the
// session.
const QList<migrata::TSourceColumn> LogEventColumns{{"REC_ID", TSourceKind::Integer},
                                                    {"HBPERSONID", TSourceKind::Text},
                                                    {"EVENTID", TSourceKind::Integer},
                                                    {"CHECKINSESSIONID", TSourceKind::Text}};

/// The twelve tables, empty but for the two logs and one authorisation for each head and spouse.
migrata::TMemorySource GeneratedSource(TVXData& target)
{
    migrata::TMemorySource source;
    // The tables that stay empty share these two columns.
    const QList<migrata::TSourceColumn> plain{{"REC_ID", TSourceKind::Integer}, {"HBPERSONID", TSourceKind::Text}};
    for (const QString table : {"ACTIONCODELOOKUP", "ACTIONCODES", "ATTRIBUTES", "CHECKIN", "CHECKINEVENTS",
                                "EVENTSCHEDULE", "INDIVIDUALEVENTS", "INDIVIDUALS", "REFERENCE"})
        source.AddTable(table, plain);

    source.AddTable("AUTHORIZED", {{"REC_ID", TSourceKind::Integer},
                                   {"HBFAMILYID", TSourceKind::Text},
                                   {"HBPERSONID", TSourceKind::Text},
                                   {"AUTHORIZED", TSourceKind::Integer}});
    int id = 0;
    // The comparison with '' leaves out adults without a family, whether family_id is empty or
    // null, since null <> '' is not true in SQL.
    for (const TRecord& adult :
         target.Query("select ind_id, family_id from csind where relat_cd in (:head, :spouse) and family_id <> ''",
                      {{"head", checkin::HeadRelationCode}, {"spouse", checkin::SpouseRelationCode}}))
        source.AddRow("AUTHORIZED", {++id, adult.FieldAsString("family_id"), adult.FieldAsString("ind_id"), 1});

    source.AddTable("CHECKOUTLOG", LogColumns);
    source.AddTable("CHECKOUTLOGEVENTS", LogEventColumns);
    // Rows follow one another by a minute: row 1 checks in at 9:01, and row 100'000 comes 69 days,
    // 10 hours and 40 minutes after the start.
    const QDateTime start(QDate(2018, 1, 7), QTime(9, 0));
    for (int row = 1; row <= LogRows; ++row) {
        // The number is padded to 15 digits behind a 9, so row 1 is person 9000000000000001 and no
        // two rows share a person.
        const QString person = QString("9%1").arg(row, 15, 10, QChar('0'));
        const QString session = QString("S%1").arg(row);
        const QDateTime in = start.addSecs(row * 60LL);
        // The codes repeat after a thousand rows: row 1000 has A0 and row 1001 has A1 again. 4500
        // seconds make a stay of 75 minutes.
        source.AddRow("CHECKOUTLOG",
                      {row, "9000000000000100", person, "A" + QString::number(row % 1000), "9000000000000101", 1, in,
                       in.addSecs(4500), session, "ADMIN", "Lobby", "ADMIN", in});
        // Person and session are those of the log row above, and the event runs from 0 to 19, so
        // row 20 has event 0.
        source.AddRow("CHECKOUTLOGEVENTS", {row, person, row % 20, session});
    }
    return source;
}

/// The rows that the conversion writes, inserted by prepared statements in one transaction.
void InsertBare(TVXData& data, const migrata::TMemorySource& source, const QList<QVariantList>& pairs)
{
    // Outside a transaction SQLite commits each insert by itself, and the time for those commits
    // would swamp what is compared here.
    TWriteTransaction transaction(data);
    // REC_ID, CreatedBy and CreatedDate, at positions 0, 11 and 12, are not written.
    source.ReadRows("CHECKOUTLOG", [&](const QVariantList& row) {
        data.Execute("insert into cicheckoutlog (hbfamilyid, hbpersonid, securitycode, authorizedid, authlevel, "
                     "checkedin, checkedout, checkinsessionid, checkedinby, kioskname) values (:f, :p, :s, :a, :l, "
                     ":i, :o, :x, :b, :k)",
                     {{"f", row[1]},
                      {"p", row[2]},
                      {"s", row[3]},
                      {"a", row[4]},
                      {"l", row[5]},
                      {"i", row[6]},
                      {"o", row[7]},
                      {"x", row[8]},
                      {"b", row[9]},
                      {"k", row[10]}});
    });
    source.ReadRows("CHECKOUTLOGEVENTS", [&](const QVariantList& row) {
        data.Execute("insert into cicheckoutlogevents (hbpersonid, eventid, checkinsessionid) values (:p, :e, :x)",
                     {{"p", row[1]}, {"e", row[2]}, {"x", row[3]}});
    });
    for (const QVariantList& pair : pairs) {
        data.Execute("insert into ciauthorized (authpersonid, hbpersonid, authorized) values (:a, :p, :v)",
                     {{"a", pair[0]}, {"p", pair[1]}, {"v", pair[2]}});
    }
    transaction.Commit();
}

const TFigure Convert("convert", [] {
    TTestDatabase database(TBackEnd::SQLite);
    TVXData data;
    data.Connect(database.Settings());
    AddCongregation(data, People);
    const migrata::TMemorySource source = GeneratedSource(data);

    // Takes the tables from the conversion's own mapping, so a table added there is cleared here
    // too. Rows left by an earlier run would make the runs unequal.
    const auto empty = [&] {
        TWriteTransaction transaction(data);
        for (const migrata::TTableMapping& table : migrata::TableMap())
            data.Execute("delete from " + table.Target);
        transaction.Commit();
    };

    const double real = MedianMilliseconds(
        3, [&] { migrata::MigrateTables(source, data); }, empty);
    // The source names an adult and a family, while ciauthorized wants an adult and a person.
    // InsertBare does not work out these pairs but gets them ready made, in the column order of
    // this query.
    QList<QVariantList> pairs;
    for (const TRecord& pair : data.Query("select authpersonid, hbpersonid, authorized from ciauthorized"))
        pairs.append({pair.Value(0), pair.Value(1), pair.Value(2)});
    const double bare = MedianMilliseconds(
        3, [&] { InsertBare(data, source, pairs); }, empty);

    // The last value is the smaller of 20 seconds and three times the bare time: bare inserts of
    // 4000 ms give 12'000, and of 8000 ms give 20'000.
    Report("convert/sqlite", real, "ms", std::min(20'000.0, 3 * bare));
    std::printf("  (%d log rows each, %lld authorisations; bare inserts took %.0f ms)\n", LogRows,
                static_cast<long long>(pairs.size()), bare);
});

} // namespace
} // namespace harbane::bench
