/*
 * Checks who may do what with reports. Accounts are written straight to the test database, and
 * TReportRights then reads them back by user ID, on both back ends. The developer token test needs
 * no database: it changes files in a private program folder between calls, so each call must see
 * the files as they are then.
 */
#include "common/system/VXFolders.h"
#include "reports/manager/uReportRights.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"

#include <QFile>

namespace harbane::test {
namespace {

using namespace reports;

class ReportRights : public TDatabaseTest
{
protected:
    /// An account with the check-in rights of `usersec1` and the membership bits of `access5`.
    void AddUser(const QString& userID, const QString& access5, const QString& usersec1 = {})
    {
        // The new row's ID links the security row to this account, so the account has to be
        // inserted first.
        const int recID = Data.InsertRow("csuser", {{"user_id", userID},
                                                    {"user_name", "Name of " + userID},
                                                    {"email_id", userID.toLower() + "@example.org"},
                                                    {"access5", access5}});
        Data.InsertRow("ciusersecurity", {{"rec_id", recID}, {"usersec0", QString("1")}, {"usersec1", usersec1}});
    }
};
ON_BOTH_BACK_ENDS(ReportRights);

TEST_P(ReportRights, OnlyTheMembershipBitLetsOthersReportsBeChanged)
{
    const struct
    {
        // The deciding bit is 2^23 = 8388608. One less sets all the lower bits but not this one,
        // and 25165824 is 2^24 + 2^23, so higher bits must not disturb the test.
        QString Access5;
        bool MayEditOthers;
    } cases[] = {{"8388608", true}, {"8388607", false}, {"25165824", true}, {"0", false}};
    for (int n = 0; const auto& c : cases) {
        // Each case gets its own account, USER1 to USER4.
        const QString userID = QString("USER%1").arg(++n);
        AddUser(userID, c.Access5);
        EXPECT_EQ(TReportRights(Data, userID).CanEditOtherUsersReports(), c.MayEditOthers) << c.Access5.toStdString();
    }
}

TEST_P(ReportRights, IdIsFoundInAnyCaseButTheExactOneWins)
{
    // Positions 22 to 24: print, copy and edit, delete.
    AddUser("ANN000001", "0", QString(22, '0') + "110");
    const TReportRights ann(Data, "ann000001");
    ASSERT_TRUE(ann.UserExists());
    EXPECT_EQ(ann.UserName(), "Name of ANN000001");
    EXPECT_TRUE(ann.CheckIn().bPrintReports);
    EXPECT_TRUE(ann.CheckIn().bCopyEditReports);
    EXPECT_FALSE(ann.CheckIn().bDeleteReports);

    // From here two IDs differ only in case, with different rights, so the rights show which
    // account was taken.
    AddUser("ann000001", "0", QString(22, '0') + "001");
    EXPECT_TRUE(TReportRights(Data, "ann000001").CheckIn().bDeleteReports);
    EXPECT_TRUE(TReportRights(Data, "ANN000001").CheckIn().bCopyEditReports);
    EXPECT_FALSE(TReportRights(Data, "Ann000001").UserExists()) << "two accounts, and neither is exactly that one";
    EXPECT_FALSE(TReportRights(Data, "").UserExists());
}

TEST(DeveloperToken, CountsOnlyWithTheDigestThatIsSet)
{
    const QString folder = UsePrivateProgramFolder();
    WriteTestFile(folder + "dev.token", "open sesame");
    EXPECT_FALSE(CheckDeveloperToken()) << "no digest is set";

    QFile settings(folder + "installation.ini");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The setting is filled in within the existing text, so the rest of the file stays as
    // installed.
    const QByteArray text = settings.readAll().replace("DeveloperTokenDigest=\n",
                                                       "DeveloperTokenDigest=54EF36EC71201FDF9D1423FD26F97F6B\n");
    settings.close();
    WriteTestFile(folder + "installation.ini", text);
    EXPECT_TRUE(CheckDeveloperToken());

    // One more character in the token must be enough to refuse it.
    WriteTestFile(folder + "dev.token", "open sesame!");
    EXPECT_FALSE(CheckDeveloperToken());
}

} // namespace
} // namespace harbane::test
