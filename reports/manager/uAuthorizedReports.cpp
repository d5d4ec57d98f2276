/*
 * Builds the data sets for reports on who may collect whom from the ciauthorized table. The option
 * picks the side that leads: its people fill ProfileData, and the other side's profiles hang below
 * them through a master link. The people subquery, the join put into the detail query and the link
 * field must all agree on that side.
 */
#include "reports/manager/uAuthorizedReports.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/labels/ciSqlFile.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/manager/uReportSystem.h"

namespace harbane::reports {
namespace {

enum TAuthorizedOption { ByPerson = 0, ByAdult = 1, Withdrawn = 2 };

} // namespace

TDataSetList AuthorizedDataSets(TVXData& data, const checkin::TAppConfiguration& config, int optionID)
{
    // Only 1 and 2 reach the cast; any other number, 7 for example, becomes ByPerson.
    const TAuthorizedOption option =
        optionID == ByAdult || optionID == Withdrawn ? TAuthorizedOption(optionID) : ByPerson;
    const bool byAdult = option == ByAdult;
    // Both subqueries also join csind for the opposite side, so a row whose other person has no
    // csind record brings nobody into the profile.
    const QString flag = option == Withdrawn ? "0" : "1";
    // The profile lists the people who have at least one row to show.
    const QString people = byAdult ? "select cia.authpersonid from ciauthorized cia inner join csind p on "
                                     "p.ind_id = cia.hbpersonid where cia.authorized = "
                                         + flag
                                   : "select cia.hbpersonid from ciauthorized cia inner join csind a on "
                                     "a.ind_id = cia.authpersonid where cia.authorized = "
                                         + flag;
    const QString profileSql = DialectSqlFile(data, config, "sql_ind_profile").replace("<PEOPLE>", people);
    // The join fetches the opposite side: option 1 joins on hbpersonid here, while the link below
    // matches on authpersonid.
    const QString authorizedSql =
        DialectSqlFile(data, config,
                       option == Withdrawn ? "sql_unauthorized_ind_profile" : "sql_authorized_ind_profile")
            .replace("<AUTHORIZED>", byAdult ? " ON i.ind_id = cia.hbpersonid " : " ON i.ind_id = cia.authpersonid ");

    TDataSetList dataSets = StandardDataSets(data, config);
    dataSets.Add(DataSetOf("ProfileData", data.Query(profileSql)));
    dataSets.Add(DataSetOf("AuthorizedProfileData", data.Query(authorizedSql)),
                 TMasterLink{"ProfileData", "ind_id", byAdult ? "authpersonid" : "hbpersonid"});
    return dataSets;
}

} // namespace harbane::reports
