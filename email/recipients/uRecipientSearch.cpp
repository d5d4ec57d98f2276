/*
 * Runs the recipient searches and reports each as rows with an outcome. Searches by name and
 * status choose a search kind, let PrepareSearch build the statement and hand it to Run. A search
 * by group must first execute the group, because its statement names the group's temporary table.
 * The field names email1, email2 and email3 link the statements, the columns and RowAddresses, so
 * a result has to use them for its addresses to be offered.
 */
#include "email/recipients/uRecipientSearch.h"

#include "checkin/frame/ciDataDictionary.h"

namespace harbane::email {
namespace {

// Keys into the data dictionary, passed to GetDescription for captions. They must match the
// dictionary's own numbering.
enum TDictionaryField { IndividualStatus = 3, FirstEmail = 84, FamilyStatus = 90, SecondEmail = 421, ThirdEmail = 422 };

} // namespace

TRecipientSearch::TRecipientSearch(TVXData& data, const checkin::TDataDictionary& dictionary, TGroupData& groups,
                                   QString reportsFolder)
    : FData(data), FDictionary(dictionary), FGroups(groups), FReportsFolder(std::move(reportsFolder))
{
}

QString TRecipientSearch::StatusCaption(TRecipientType type) const
{
    // Any type other than Families, so Users too, gets the caption for individuals.
    return FDictionary.GetDescription(type == TRecipientType::Families ? FamilyStatus : IndividualStatus);
}

QList<TResultColumn> TRecipientSearch::Columns(TRecipientType type) const
{
    if (type == TRecipientType::Users)
        return {{QObject::tr("User ID"), "user_id"},
                {QObject::tr("User Name"), "user_name"},
                {QObject::tr("Email"), "email1"}};
    QList<TResultColumn> columns{{QObject::tr("Name"), "Name"},
                                 {FDictionary.GetDescription(FirstEmail), "email1"},
                                 {FDictionary.GetDescription(SecondEmail), "email2"}};
    // Families and individuals share the first three columns; the third address is added for
    // individuals alone.
    if (type == TRecipientType::Individuals)
        columns += {FDictionary.GetDescription(ThirdEmail), "email3"};
    return columns;
}

TSearchResult TRecipientSearch::Run(const TPreparedSearch& search)
{
    TSearchResult result;
    result.Rows = FData.Query(search.Sql, search.Params);
    // The outcome is settled here, so a Found result from Run has at least one row.
    result.Outcome = result.Rows.IsEmpty() ? TSearchOutcome::NotFound : TSearchOutcome::Found;
    return result;
}

TSearchResult TRecipientSearch::Users()
{
    // The alias email1 lets the grid, the double click and RowAddresses treat users like the other
    // types.
    return Run({"select user_id, user_name, email_id as email1 from csuser order by user_name", {}});
}

TSearchResult TRecipientSearch::ByName(TRecipientType type, const QString& text)
{
    const TSearchKind kind =
        type == TRecipientType::Families ? TSearchKind::FamiliesByName : TSearchKind::IndividualsByName;
    return Run(PrepareSearch(kind, text, FData.RDBMS(), FReportsFolder));
}

TSearchResult TRecipientSearch::ByStatus(TRecipientType type, const QString& statusID)
{
    const TSearchKind kind =
        type == TRecipientType::Families ? TSearchKind::FamiliesByStatus : TSearchKind::IndividualsByStatus;
    return Run(PrepareSearch(kind, statusID, FData.RDBMS(), FReportsFolder));
}

TSearchResult TRecipientSearch::ByGroup(TRecipientType type, int groupRecID)
{
    // The order matters: the record ID leads to the group's own ID, executing the group comes
    // next, and the table name is asked for last. An unknown group or one without members gives
    // the default result, NotFound, while a negative return means that the group could not be
    // executed.
    const auto group = FGroups.GetGroupInformation(groupRecID);
    if (!group)
        return TSearchResult();
    if (FGroups.ExecuteGroup(group->GroupID) < 0)
        return {TSearchOutcome::GroupNotAvailable};
    if (!FGroups.Found())
        return TSearchResult();
    const TSearchKind kind =
        type == TRecipientType::Families ? TSearchKind::FamiliesOfGroup : TSearchKind::IndividualsOfGroup;
    return Run(PrepareSearch(kind, FGroups.GetGroupsTempTableName(), FData.RDBMS(), FReportsFolder));
}

QStringList TRecipientSearch::RowAddresses(const TRecord& row, bool withThird)
{
    QStringList addresses;
    for (const QString& field : {"email1", "email2", "email3"}) {
        // HasField comes first because results differ in their fields: Users has email1 alone.
        // Blank addresses are left out, so with an empty email1 the first entry may be email2.
        if ((field != "email3" || withThird) && row.HasField(field) && !row.FieldAsString(field).trimmed().isEmpty())
            addresses += row.FieldAsString(field).trimmed();
    }
    return addresses;
}

} // namespace harbane::email
