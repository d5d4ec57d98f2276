/*
 * Checks user accounts and their rights through the real user list and editor, and apart from them
 * the rights file and the sorting of list columns. The Users fixture logs the administrator in;
 * InUserList then queues what happens in the list and in the windows it opens, and clicks the tile
 * that starts it. Results are read from csuser and ciusersecurity, from the enabled tiles or from
 * Accounts. A TStatementFault makes the named statement fail while it is in scope.
 */
#include "checkin/frame/security/ciRightsTree.h"
#include "checkin/frame/ui/ciListView.h"
#include "tests/checkin/app/session/TestMainWindow.h"

#include <QTreeWidget>

namespace harbane::checkin {
namespace {

using namespace test;

class Users : public TMainWindowTest
{
protected:
    Users()
    {
        WillLogIn();
        Start();
    }

    /// `expect` adds the steps for the windows that `work` opens.
    void InUserList(
        std::function<void(QWidget&)> work, const std::function<void()>& expect = [] {})
    {
        // The list is the first window to open, so its step is queued before those that `expect`
        // adds. All of them must be in place before the click, since the windows are answered
        // while it runs.
        User.AtNextWindow([work](QWidget& list) {
            work(list);
            Click(list, "Close");
        });
        expect();
        Click(Window, "User Security");
    }

    static void Select(QWidget& list, const QString& email)
    {
        auto& users = Find<QTreeWidget>(list, "lviewUsers");
        users.setCurrentItem(users.findItems(email, Qt::MatchExactly).at(0));
    }

    static void SetRight(QWidget& editor, const QString& caption, Qt::CheckState state)
    {
        Find<QTreeWidget>(editor, "tviewSecList").findItems(caption, Qt::MatchRecursive).at(0)->setCheckState(0, state);
    }

    static void FillIn(QWidget& editor, const QString& email)
    {
        Type(editor, "edEmail", email);
        Type(editor, "edUsername", "Jo O'Neil");
        Type(editor, "edp1", Password);
        Type(editor, "edp2", Password);
    }

    TUserAccounts& Accounts = Loader.SecuritySystem.Accounts();
};
ON_BOTH_BACK_ENDS(Users);

TEST_P(Users, NewUserGetsJustTheRightsThatWereTicked)
{
    InUserList([](QWidget& list) { Click(list, "Add User"); },
               [this] {
                   User.AtNextWindow([](QWidget& editor) {
                       FillIn(editor, "jo@example.org");
                       Click(editor, "Un-tag All");
                       for (const char* right : {"Log in", "User security", "Edit users", "Add rooms"})
                           SetRight(editor, right, Qt::Checked);
                       Click(editor, "Save");
                   });
                   User.Answers("remove access to all features", "Yes");
               });

    const auto jo =
        Data.QueryRow("select * from csuser u join ciusersecurity s using (rec_id) where user_id = 'jo000001'");
    ASSERT_TRUE(jo);
    // A granted right is a 1 at its position, counted from 0. Three of the four ticks are the 1s
    // at 0, 1 and 3 here, and the fourth is the 1 at 13 in usersec1. The 1 at 36 survives Un-tag
    // All because no box stands for it.
    EXPECT_EQ(jo->FieldAsString("usersec0"), "11010000000000000000000000000000000010000000000000")
        << "36 is in no tree";
    EXPECT_EQ(jo->FieldAsString("usersec1").first(28), "0000000000000100000000000000");

    Click(Window, "Logout");
    // The login name is accepted although its case differs from the stored jo000001.
    WillLogIn("Jo000001");
    Click(Window, "Login");
    EXPECT_EQ(EnabledTiles(), (QStringList{"Logout", "User Security"}));
    emit Loader.Hub.EnableCheckIn();
    EXPECT_EQ(EnabledTiles(), (QStringList{"Logout", "User Security"})) << "a closing check-in screen grants nothing";
    // The right to edit users does not bring Add User with it, so the click throws for Jo.
    InUserList([](QWidget& list) { EXPECT_THROW(Click(list, "Add User"), EError); });
}

TEST_P(Users, RefusedSavesKeepTheEditorOpenAndChangeNothing)
{
    InUserList([](QWidget& list) { Click(list, "Add User"); },
               [this] {
                   User.AtNextWindow([this](QWidget& editor) {
                       // Cancel asks about saving, and a Yes on the incomplete form is refused, so
                       // the editor is still there to be filled in.
                       Click(editor, "Cancel");
                       // The administrator has this address in lower case, which counts as the
                       // same one.
                       FillIn(editor, "Admin@Example.org");
                       Click(editor, "Save");
                       Type(editor, "edEmail", "jo@example.org");
                       const TStatementFault fault(Loader.Data, "insert into ciusersecurity");
                       Click(editor, "Save");
                       Click(editor, "Cancel");
                   });
                   User.Answers("Do you want to save", "Yes, save the changes");
                   User.Answers("Complete the fields whose lamp is not lit.", "OK");
                   User.Answers("already exists in the database", "OK");
                   User.Answers("An error occurred while accessing the Check-In database.", "OK");
                   User.Answers("Do you want to save", "No, do not save the changes");
               });
    // Still just the administrator: the failed insert into ciusersecurity leaves no half-made
    // account in csuser.
    EXPECT_EQ(Count("csuser"), 1);
    EXPECT_TRUE(LoggedIn());
}

TEST_P(Users, EditorDoesNotOpenWithoutItsRightsFile)
{
    Loader.AppConfig.CIAppPath = TestFolder();
    // An empty file, one without items, one cut off before its end and one with the ID 51 are
    // refused alike. The file is read anew for each opening, so each round meets its own content.
    for (const char* content : {"", "<a/>", R"(<a><b SecSec="0" SecID="1">)", R"(<a><b SecSec="0" SecID="51"/></a>)"}) {
        WriteTestFile("scSecurityItemList.xml", content);
        InUserList([](QWidget& list) { Click(list, "Add User"); },
                   [this] { User.Answers("The list of security options could not be read.", "OK"); });
    }
}

TEST_P(Users, OwnChangesTakeEffectAndDeletingOneselfLogsOut)
{
    ASSERT_EQ(Accounts.SaveUser({.UserName = "Jo", .EMail = "jo@example.org"}, Password), TAccountChange::Done);
    const auto onOwnAccount = [](const QString& button) {
        // The button's name is captured by value because this step runs after onOwnAccount has
        // returned.
        return [button](QWidget& list) {
            Select(list, "admin@example.org");
            Click(list, button);
        };
    };

    InUserList(onOwnAccount("Edit User"), [this] {
        User.AtNextWindow([](QWidget& editor) {
            SetRight(editor, "Start check-in", Qt::Unchecked);
            Click(editor, "Save");
        });
    });
    EXPECT_FALSE(EnabledTiles().contains("Start Check In") || Loader.SecuritySystem.bSelfCheckIn);

    InUserList(onOwnAccount("Delete User"), [this] { User.Answers("Are you sure", "Yes, delete Administrator"); });
    EXPECT_FALSE(LoggedIn());
    // Jo's row in each table is left; the administrator's two are gone.
    EXPECT_EQ(Count("csuser") + Count("ciusersecurity"), 2);
}

TEST_P(Users, FailedDeleteIsToldAndTakesNeitherTheAccountNorItsRights)
{
    ASSERT_EQ(Accounts.SaveUser({.UserName = "Jo", .EMail = "jo@example.org"}, Password), TAccountChange::Done);
    InUserList(
        [this](QWidget& list) {
            Select(list, "jo@example.org");
            const TStatementFault fault(Loader.Data, "delete from ciusersecurity");
            Click(list, "Delete User");
        },
        [this] {
            User.Answers("Are you sure", "Yes, delete Jo");
            User.Answers("An error occurred while accessing the Check-In database.", "OK");
        });
    // Two users with a row in each table make 4, so the failed delete took nothing.
    EXPECT_EQ(Count("csuser") + Count("ciusersecurity"), 4);
    EXPECT_TRUE(LoggedIn());
}

TEST_P(Users, LongAddressesGetAccountsOfTheirOwnAndAMissingAccountIsNotSaved)
{
    for (const char* email : {"volunteer.coordinator@a.org", "volunteer.coordinator@b.org"})
        EXPECT_EQ(Accounts.SaveUser({.UserName = "V", .EMail = email}, Password), TAccountChange::Done);
    // Both addresses share the part before the @. It is cut to volunteer.coord, and the number
    // after it tells the accounts apart.
    EXPECT_EQ(Count("csuser where user_id in ('volunteer.coord1', 'volunteer.coord2')"), 2);

    TUserRec user = *Accounts.FindLogin("volunteer.coord2");
    user.EMail = "VOLUNTEER.coordinator@a.org";
    // An address held by another account is recognised whatever its case.
    EXPECT_EQ(Accounts.SaveUser(user, {}), TAccountChange::EmailInUse);
    EXPECT_EQ(Accounts.DeleteUser(user.UserRecID), TAccountChange::Done);
    // The copied record still holds the address of volunteer.coord1, yet the missing account is
    // what gets reported, and the save does not create it anew.
    EXPECT_EQ(Accounts.SaveUser(user, {}), TAccountChange::NoSuchAccount);
}

TEST(RightsFile, OffersEveryRightOnce)
{
    static_assert(sizeof(TRights) == 77);
    TRightsStrings offered;
    int count = 0;
    for (TSecurityItem& group : LoadSecurityItems(SourceFolder() + "data/")) {
        // A group is a right as well, so it joins its own items and is counted with them.
        group.Items.push_back({.String = group.String, .Position = group.Position});
        for (const TSecurityItem& item : group.Items) {
            offered.SetGranted(item.String, item.Position, true);
            ++count;
        }
    }
    EXPECT_EQ(count, 77);
    // The cast reads TRights as 77 bools. With 77 entries offered for 77 rights, one offered twice
    // would leave another false, so the count and this check together prove that each is offered
    // once.
    EXPECT_THAT((std::bit_cast<std::array<bool, 77>>(TRights::From(offered))), testing::Each(true));
}

TEST(ListViews, SortByTheKindOfTheColumn)
{
    const auto sorted = [](const QStringList& texts, TColumnSort kind) {
        const std::unique_ptr<QTreeWidget> list(NewListView("list", {"Value"}));
        for (const QString& text : texts)
            new QTreeWidgetItem(list.get(), QStringList{text});
        SortListViewByColumn(*list, Qt::AscendingOrder, 0, kind);
        QStringList result;
        for (int row = 0; row < texts.size(); ++row)
            result += list->topLevelItem(row)->text(0);
        return result.join('|');
    };
    // 12AB counts as 12. Sorted as text, 9 would come last.
    EXPECT_EQ(sorted({"12AB", "10", "9", ""}, TColumnSort::Number), "|9|10|12AB");
    // Blanks go last here, while Number and Text put them first.
    EXPECT_EQ(sorted({"", "10.5", "9.5"}, TColumnSort::Decimal), "9.5|10.5|");
    EXPECT_EQ(sorted({"B", "a", ""}, TColumnSort::Text), "|a|B");
    // A text that is no date comes first, and the year outweighs the month.
    EXPECT_EQ(sorted({"01/02/2024", "12/31/2023", "soon"}, TColumnSort::DateTime), "soon|12/31/2023|01/02/2024");
}

} // namespace
} // namespace harbane::checkin
