/*
 * Reads and writes ciauthorized, where a row links an adult (authpersonid) to a person
 * (hbpersonid) and its flag tells a granted pair from a withdrawn one. Explicit choices go through
 * WritePair, which overwrites the flag, while bulk grants go through AddAuthorizationIfMissing,
 * which inserts only pairs without a row. The writers that return bool run inside TryWrite;
 * AddMissingAuthorizations does not, so that it can take part in a caller's transaction, and
 * AutoAuthorize is that same function wrapped in TryWrite.
 */
#include "checkin/people/authorization/ciAuthorization.h"

#include "checkin/people/ciIndividualSystem.h"
#include "checkin/people/ciTryWrite.h"
#include "checkin/people/lists/ciRows.h"
#include "common/text/VXAges.h"
#include "common/text/VXStrings.h"

#include <QCoreApplication>

namespace harbane::checkin {
namespace {

// The name must match the :relations placeholder in the statements that receive this parameter.
TParam HeadAndSpouse()
{
    return {"relations", QStringList{HeadRelationCode, SpouseRelationCode}};
}

// Updates first and inserts only when no row was touched, so a known pair keeps its single row.
// Both ids are plain strings, so swapping them would compile: the person comes first, then the
// adult.
void WritePair(TVXData& data, const QString& indID, const QString& authID, bool authorized)
{
    const TParams pair{{"authpersonid", authID}, {"hbpersonid", indID}, {"authorized", authorized}};
    const int updated = data.Execute("update ciauthorized set authorized = :authorized"
                                     " where authpersonid = :authpersonid and hbpersonid = :hbpersonid",
                                     pair);
    if (updated == 0)
        data.InsertRow("ciauthorized", pair);
}

/// Pairs every `adult` of csind who meets the condition with each member of their family, unless the pair has a row.
/// People whose family id is empty are not one family.
void AddAuthorizationIfMissing(TVXData& data, const QString& adultCondition, const TParams& params)
{
    // Joins csind to itself, so a family of five with two matching adults yields 2 x 5 = 10 pairs,
    // each adult with themselves included. An adult with an empty family id is paired only with
    // themselves. The "not exists" test ignores the flag, which is how a withdrawn row blocks a
    // new grant. The condition is appended as SQL text: it must refer to the alias "adult", and
    // its values belong in params.
    data.Execute("insert into ciauthorized (authpersonid, hbpersonid, authorized)"
                 " select adult.ind_id, kin.ind_id, 1"
                 " from csind adult join csind kin on kin.family_id = adult.family_id"
                 " where adult.ind_id <> '' and kin.ind_id <> ''"
                 " and (adult.family_id <> '' or kin.ind_id = adult.ind_id)"
                 " and not exists (select 1 from ciauthorized known"
                 " where known.authpersonid = adult.ind_id and known.hbpersonid = kin.ind_id) and "
                     + adultCondition,
                 params);
}

QString WithdrawnMark()
{
    return QCoreApplication::translate("TAuthorization", " (withdrawn)");
}

THBQuery LoadAuthorizedRows(TVXData& data)
{
    // The inner joins leave out pairs whose adult or person has no row in csind, while the left
    // join keeps people without a csfamily row. min(descs) reduces the subquery to one value even
    // if several rows share a tbl_id.
    return data.Query("select a.authorized, adult.first_name as adult_first, adult.last_name as adult_last,"
                      " adult.family_id as adult_family, p.first_name, p.last_name, p.family_id, p.birth_dt,"
                      " f.fam_name, (select min(descs) from csreftbl where tbl_id = p.relat_cd) as relationship"
                      " from ciauthorized a"
                      " join csind adult on adult.ind_id = a.authpersonid"
                      " join csind p on p.ind_id = a.hbpersonid"
                      " left join csfamily f on f.family_id = p.family_id"
                      " order by adult.last_name, adult.first_name, p.last_name, p.first_name");
}

TAuthorizedLine ReadAuthorizedLine(const TRecord& row)
{
    // Compares the family ids of the adult and the person, so the same adult can carry the
    // asterisk on one line and not on another.
    const bool outsider = row.FieldAsString("adult_family") != row.FieldAsString("family_id");
    return {.Authorized =
                row.FieldAsString("adult_first") + ' ' + row.FieldAsString("adult_last") + (outsider ? "*" : ""),
            .Name = row.FieldAsString("first_name") + ' ' + row.FieldAsString("last_name"),
            .Age = SafeStrToInt(AgeFromYYYYMMDD(row.FieldAsString("birth_dt"))),
            .Family = row.FieldAsString("fam_name"),
            .Relationship = row.FieldAsString("relationship"),
            .Withdrawn = !row.FieldAsBoolean("authorized")};
}

} // namespace

THBQuery LoadAuthorizedPeople(TVXData& data, const QString& authID)
{
    // A blank id gives an empty query without asking the database.
    if (Trim(authID).isEmpty())
        return THBQuery();
    return data.Query(SelectIndividuals
                          + " where ind_id in"
                            " (select hbpersonid from ciauthorized where authpersonid = :adult and authorized = 1)"
                            " order by relat_cd, ind_id",
                      {{"adult", authID}});
}

QList<TAuthorizedLine> LoadAuthorizedList(TVXData& data)
{
    return ReadRows(LoadAuthorizedRows(data), ReadAuthorizedLine);
}

THBVirtualTable LoadAuthorizedTable(TVXData& data)
{
    THBVirtualTable table({{"Authorized", TFieldKind::Text, 61},
                           {"Name", TFieldKind::Text, 61},
                           {"Family", TFieldKind::Text, 100},
                           {"Relationship", TFieldKind::Text, 60},
                           {"Age", TFieldKind::Integer}});
    for (const TRecord& row : LoadAuthorizedRows(data)) {
        const TAuthorizedLine line = ReadAuthorizedLine(row);
        // Values go by position and must follow the columns above, where Age comes last, unlike
        // its place in TAuthorizedLine.
        table.Append({line.Withdrawn ? line.Authorized + WithdrawnMark() : line.Authorized, line.Name, line.Family,
                      line.Relationship, line.Age > 0 ? QVariant(line.Age) : QVariant()});
    }
    return table;
}

QList<TNamedPair> WithdrawnHeadAndSpousePairs(TVXData& data, const QString& familyID)
{
    if (familyID.isEmpty())
        return {};
    // Covers the same adults and family members as the Restore update in AuthorizeHeadAndSpouse,
    // so a caller can show beforehand which pairs would be restored. The two conditions must
    // change together.
    const THBQuery rows =
        data.Query("select adult.first_name as adult_first, adult.last_name as adult_last, p.first_name, p.last_name"
                   " from ciauthorized a"
                   " join csind adult on adult.ind_id = a.authpersonid"
                   " join csind p on p.ind_id = a.hbpersonid"
                   " where a.authorized = 0 and adult.family_id = :family and adult.relat_cd in (:relations)"
                   " and p.family_id = :family"
                   " order by adult.last_name, adult.first_name, p.last_name, p.first_name",
                   {{"family", familyID}, HeadAndSpouse()});
    return ReadRows(rows, [](const TRecord& row) {
        return TNamedPair{row.FieldAsString("adult_first") + ' ' + row.FieldAsString("adult_last"),
                          row.FieldAsString("first_name") + ' ' + row.FieldAsString("last_name")};
    });
}

bool SetAuthorization(TVXData& data, const QString& indID, const QString& authID, bool authorized)
{
    return TryWrite(data, [&] { WritePair(data, indID, authID, authorized); });
}

bool AuthorizePairs(TVXData& data, const QList<TIDPair>& pairs)
{
    return TryWrite(data, [&] {
        // ID1 is the person and ID2 the adult, in the order that WritePair expects.
        for (const TIDPair& pair : pairs)
            WritePair(data, pair.ID1, pair.ID2, true);
    });
}

bool AuthorizeHeadAndSpouse(TVXData& data, const QString& familyID, TWithdrawnPairs withdrawn)
{
    const TParams family{{"family", familyID}, HeadAndSpouse()};
    return TryWrite(data, [&] {
        // Leaves only the lambda, so an empty family id writes nothing.
        if (familyID.isEmpty())
            return;
        AddAuthorizationIfMissing(data, "adult.family_id = :family and adult.relat_cd in (:relations)", family);
        // The insert above skips pairs that have a row, withdrawn ones included. If ten pairs are
        // due, eight are granted and one is withdrawn, the insert adds one; Keep leaves the
        // withdrawn pair as it is, and Restore sets it to 1.
        if (withdrawn == TWithdrawnPairs::Restore) {
            data.Execute("update ciauthorized set authorized = 1 where authpersonid in"
                         " (select ind_id from csind where family_id = :family and relat_cd in (:relations))"
                         " and hbpersonid in (select ind_id from csind where family_id = :family)",
                         family);
        }
    });
}

bool AutoAuthorize(TVXData& data, const TAutoAuthorizeRule& rule,
                   const std::function<void(TAutoAuthorizeStage)>& onStage)
{
    return TryWrite(data, [&] { AddMissingAuthorizations(data, rule, onStage); });
}

void AddMissingAuthorizations(TVXData& data, const TAutoAuthorizeRule& rule,
                              const std::function<void(TAutoAuthorizeStage)>& onStage)
{
    // Reports the stage before its statement runs, so a caller can show what is in progress; an
    // empty onStage is allowed.
    const auto run = [&](TAutoAuthorizeStage stage, const QString& adultCondition, const TParam& param) {
        if (onStage)
            onStage(stage);
        AddAuthorizationIfMissing(data, adultCondition, {param});
    };

    if (rule.HeadsAndSpouses)
        run(TAutoAuthorizeStage::HeadsAndSpouses, "adult.relat_cd in (:relations)", HeadAndSpouse());
    // Tests whether an age was given, not its value, so 0 is a real threshold. An adult who also
    // matched the first rule gets no second row, since the pairs just inserted are found as
    // existing.
    if (rule.FromAge) {
        run(TAutoAuthorizeStage::ByAge, "adult.ind_id in (select ind_id from vage where age >= :age)",
            {"age", *rule.FromAge});
    }
}

} // namespace harbane::checkin
