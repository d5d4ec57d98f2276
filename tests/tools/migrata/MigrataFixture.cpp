/*
 * Builds the people and the old database that migration tests work on, and reads tables back as
 * text for comparison. The record numbers in the source tables fit each other, and its person and
 * family numbers fit those of AddVersion1People, so links can be followed from a person to a code,
 * attribute or event. TMemorySource stands in for the Access file, so tests can run without it.
 * CheckInRows gives a snapshot that can be taken before and after a migration and compared.
 */
#include "tests/tools/migrata/MigrataFixture.h"

#include "checkin/people/ciIndividual.h"
#include "tools/migrata/mgMigration.h"

namespace harbane::test {

using migrata::TSourceKind;

// Creates two families: 100 with head 101, spouse 102 and children 103 and 104, and 200 with head
// 201 and child 202, going by the last three digits. Strangers add people whose family or relation
// is not known.
void AddVersion1People(TVXData& data, bool strangers)
{
    const auto add = [&](const QString& id, const QVariant& family, const QVariant& relation) {
        data.InsertRow("csind", {{"ind_id", id}, {"family_id", family}, {"relat_cd", relation}, {"first_name", id}});
    };
    const QString child = "0000000000000003";
    add("9000000000000101", "9000000000000100", checkin::HeadRelationCode);
    add("9000000000000102", "9000000000000100", checkin::SpouseRelationCode);
    add("9000000000000103", "9000000000000100", child);
    add("9000000000000104", "9000000000000100", child);
    add("9000000000000201", "9000000000000200", checkin::HeadRelationCode);
    add("9000000000000202", "9000000000000200", child);
    // Edge cases: 105 belongs to a family but has a null relation, while 901 and 902 share an
    // empty family number. Code that compared family numbers alone would take those two for a
    // family with head and child.
    if (strangers) {
        add("9000000000000105", "9000000000000100", QVariant());
        add("9000000000000901", "", child);
        add("9000000000000902", "", checkin::HeadRelationCode);
    }
}

migrata::TMemorySource SmallVersion1Source()
{
    const QDateTime created(QDate(2019, 1, 6), QTime(8, 0));
    migrata::TMemorySource source;
    // Puts the record number before the given columns and the two creation columns after them, as
    // each table here has them.
    const auto table = [&](const QString& name, QList<migrata::TSourceColumn> columns) {
        columns.prepend({"REC_ID", TSourceKind::Integer});
        columns.append({{"CreatedBy", TSourceKind::Text}, {"CreatedDate", TSourceKind::DateTime}});
        source.AddTable(name, columns);
    };
    // Values start with the record number, and the creation values are added here. For ACTIONCODES
    // the four values given become six, matching the six columns set up by table().
    const auto row = [&](const QString& name, QVariantList values) {
        values.append({"ADMIN", created});
        source.AddRow(name, values);
    };

    table("ACTIONCODES",
          {{"CODEID", TSourceKind::Text}, {"DESCRIPTION", TSourceKind::Text}, {"ACTIVE", TSourceKind::Boolean}});
    // Record numbers have gaps on purpose of the links below: a migration that numbered rows
    // afresh from 1 would break them visibly.
    row("ACTIONCODES", {3, "EPI", "Carries an adrenaline pen", true});
    row("ACTIONCODES", {8, "CUS", "Custody order on file", true});
    // CODEID here is the record number of an action code, not its text: 3 leads to "EPI" and 8 to
    // "CUS".
    table("ACTIONCODELOOKUP", {{"HBPERSONID", TSourceKind::Text}, {"CODEID", TSourceKind::Integer}});
    row("ACTIONCODELOOKUP", {1, "9000000000000103", 3});
    row("ACTIONCODELOOKUP", {4, "9000000000000202", 8});
    table("REFERENCE",
          {{"TYPEID", TSourceKind::Integer}, {"DESCRIPTION", TSourceKind::Text}, {"CHECKED", TSourceKind::Boolean}});
    row("REFERENCE", {2, 1, "Wheelchair", false});
    row("REFERENCE", {7, 1, "Hearing aid", false});
    row("REFERENCE", {11, 4, "Diaper bag", true});
    table("ATTRIBUTES", {{"HBPERSONID", TSourceKind::Text}, {"REFERENCEID", TSourceKind::Integer}});
    // REFERENCEID points to a record number in REFERENCE: 7 is "Hearing aid" and 11 is "Diaper
    // bag".
    row("ATTRIBUTES", {1, "9000000000000103", 7});
    row("ATTRIBUTES", {2, "9000000000000104", 11});
    // A row names a whole family and one person, whereas the target table holds pairs of persons,
    // so one row can stand for several pairs.
    table("AUTHORIZED",
          {{"HBFAMILYID", TSourceKind::Text}, {"HBPERSONID", TSourceKind::Text}, {"AUTHORIZED", TSourceKind::Integer}});
    row("AUTHORIZED", {1, "9000000000000100", "9000000000000101", 1});
    row("AUTHORIZED", {2, "9000000000000100", "9000000000000102", 1});
    row("AUTHORIZED", {3, "9000000000000200", "9000000000000201", 1});
    // Three special cases follow: person 101 is refused for the other family, row 5 repeats row 1,
    // and row 6 has no family.
    row("AUTHORIZED", {4, "9000000000000200", "9000000000000101", 0});
    row("AUTHORIZED", {5, "9000000000000100", "9000000000000101", 1});
    row("AUTHORIZED", {6, QVariant(), "9000000000000201", 1});
    table("EVENTSCHEDULE", {{"HBEVENTID", TSourceKind::Text},
                            {"HBEVENTTYPE", TSourceKind::Text},
                            {"EVENTDAY", TSourceKind::Integer},
                            {"EVENTDESC", TSourceKind::Text},
                            {"USEBADGE", TSourceKind::Boolean},
                            {"CONDITION", TSourceKind::Memo}});
    row("EVENTSCHEDULE", {5, "9000000000000501", "WS", 0, "Morning Worship", true, "unused"});
    // The apostrophe would break SQL text put together without quoting, and the memo is null
    // rather than empty.
    row("EVENTSCHEDULE", {14, "9000000000000502", "SS", 0, "Children's Church", false, QVariant()});
    table("INDIVIDUALS", {{"HBINDID", TSourceKind::Text},
                          {"HBFAMID", TSourceKind::Text},
                          {"KIOSKNOTE", TSourceKind::Memo},
                          {"CHECKED0", TSourceKind::Boolean}});
    // The note combines outer spaces, an accent, a line break and quotes, so that trimming and
    // text conversion can be checked on one value.
    row("INDIVIDUALS", {2, "9000000000000103", "9000000000000100", "  Zoë naps at 11.\nCall \"Mum\" first.  ", true});
    table("INDIVIDUALEVENTS",
          {{"HBINDID", TSourceKind::Text}, {"EVENTID", TSourceKind::Integer}, {"EVENTDAY", TSourceKind::Integer}});
    row("INDIVIDUALEVENTS", {1, "9000000000000103", 14, 0});
    // The current and the past check-ins have the same columns and get the same row. The
    // single-digit minute and second, 9:05:07, would show a lost part of the time.
    for (const QString log : {"CHECKIN", "CHECKOUTLOG"}) {
        table(log, {{"HBPERSONID", TSourceKind::Text},
                    {"CHECKEDIN", TSourceKind::DateTime},
                    {"KIOSKNAME", TSourceKind::Text}});
        row(log, {1, "9000000000000103", QDateTime(QDate(2018, 12, 30), QTime(9, 5, 7)), "Lobby"});
    }
    for (const QString log : {"CHECKINEVENTS", "CHECKOUTLOGEVENTS"}) {
        table(log, {{"HBPERSONID", TSourceKind::Text}, {"EVENTID", TSourceKind::Integer}});
        row(log, {1, "9000000000000103", 14});
    }
    return source;
}

QStringList TableRows(TVXData& data, const QString& table)
{
    QStringList rows;
    // Sorting by the first column makes the result independent of the order in which the database
    // happens to return rows.
    for (const TRecord& row : data.Query(QString("select * from %1 order by 1").arg(table))) {
        QStringList values;
        for (qsizetype field = 0; field < row.Fields().size(); ++field)
            values.append(ValueAsString(row.Value(field)));
        rows.append(values.join('|'));
    }
    return rows;
}

QStringList CheckInRows(TVXData& data)
{
    QStringList rows;
    // Follows the order of TableMap, so two snapshots can be compared as whole lists. The table
    // cieventrooms is added by name, so that changes to it are noticed as well.
    for (const migrata::TTableMapping& table : migrata::TableMap())
        rows += TableRows(data, table.Target);
    rows += TableRows(data, "cieventrooms");
    return rows;
}

} // namespace harbane::test
