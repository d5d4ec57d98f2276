/*
 * Turns a kind of search and the text given for it into a statement ready to run. The SQL comes
 * from a file in the reports folder, and the values travel beside it as named parameters. A
 * group's table name is the exception: it is written into the SQL itself. The member statuses are
 * read straight from the database, without a file.
 */
#include "email/recipients/uObjDef.h"

#include "common/data/VXData.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"

namespace harbane::email {
namespace {

/// The file's name, with "%1" for the back end's "mysql" or "sqlite"; families' name and status searches have one
/// file for both.
QString SearchFile(TSearchKind kind, bool twoWords)
{
    switch (kind) {
    case TSearchKind::IndividualsByName:
        // The two files expect different parameters: the two-word one takes pval1 and pval2, the
        // other takes pval. PrepareSearch fills them by the same flag, so both must change
        // together.
        return twoWords ? "sql_simple_ind_first_lastname_find_%1.sqldata" : "sql_simple_ind_find_%1.sqldata";
    case TSearchKind::FamiliesByName:
        return "sql_simple_fam_find.sqldata";
    case TSearchKind::IndividualsByStatus:
        return "sql_simple_ind_status_find_%1.sqldata";
    case TSearchKind::FamiliesByStatus:
        return "sql_simple_fam_status_find.sqldata";
    case TSearchKind::IndividualsOfGroup:
        return "sql_simple_ind_find_group_%1.sqldata";
    case TSearchKind::FamiliesOfGroup:
        return "sql_simple_fam_find_group_%1.sqldata";
    }
    return {};
}

} // namespace

QList<TMemberStatus> LoadMemberStatuses(TVXData& data)
{
    QList<TMemberStatus> statuses;
    for (const TRecord& row :
         data.Query("select csreftbl.descs, csreftbl.tbl_id, csreftbl.tbl_name from csreftbl where csreftbl.tbl_name = "
                    ":ptblname order by descs",
                    {{"ptblname", "MEMSTATUS"}}))
        statuses += {row.FieldAsString("descs"), row.FieldAsString("tbl_id")};
    return statuses;
}

TPreparedSearch PrepareSearch(TSearchKind kind, const QString& text, bool mySql, const QString& reportsFolder)
{
    TPreparedSearch search;
    bool twoWords = false;
    switch (kind) {
    case TSearchKind::IndividualsByName: {
        // "Ann Lee Smith" splits at the first space and gives pval1 "Ann%" and pval2 "Lee Smith%".
        // "Ann " has nothing after its space, so it counts as one word and gives pval "Ann%".
        // Empty text gives just "%".
        const QString first = text.section(' ', 0, 0).trimmed();
        const QString rest = text.section(' ', 1).trimmed();
        twoWords = text.contains(' ') && !rest.isEmpty();
        if (twoWords)
            search.Params = {{"pval1", first + '%'}, {"pval2", rest + '%'}};
        else
            search.Params = {{"pval", (text.contains(' ') ? first : text) + '%'}};
        break;
    }
    case TSearchKind::FamiliesByName:
        search.Params = {{"pval", text + '%'}};
        break;
    case TSearchKind::IndividualsByStatus:
    case TSearchKind::FamiliesByStatus:
        search.Params = {{"pval", text}};
        break;
    case TSearchKind::IndividualsOfGroup:
    case TSearchKind::FamiliesOfGroup:
        break;
    }
    QString file = SearchFile(kind, twoWords);
    // QString::arg warns when the text has no place marker, so names shared by both back ends skip
    // it.
    if (file.contains("%1"))
        file = file.arg(mySql ? "mysql" : "sqlite");
    search.Sql = DecodeTextFile(ReadFileBytes(reportsFolder + file));
    // SQL parameters stand for values and not for table names, so the name replaces the marker in
    // the text.
    if (kind == TSearchKind::IndividualsOfGroup || kind == TSearchKind::FamiliesOfGroup)
        search.Sql.replace("<TEMPTABLE>", text);
    return search;
}

} // namespace harbane::email
