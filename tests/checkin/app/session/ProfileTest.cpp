/*
 * Walks the real main window through adding a household, logging out and finding the person again,
 * with the steps for coming windows queued in User before the click that opens them.
 */
#include "tests/checkin/app/session/TestMainWindow.h"

namespace harbane::test {
namespace {

class ProfileTiles : public TMainWindowTest
{
protected:
    /// Adds a household, and leaves the profile through `leave`.
    void WillAddHousehold(std::function<void(QWidget& form)> leave)
    {
        User.Answers("Add New Individual", "Add Household");
        User.AtNextWindow([leave](QWidget& form) {
            Type(form, "edFirstName", "Ida");
            Type(form, "edLastName", "Quill");
            leave(form);
        });
    }
};
ON_BOTH_BACK_ENDS(ProfileTiles);

TEST_P(ProfileTiles, VisitorIsFoundAgainAndALogoutEndsTheQuestions)
{
    WillLogIn();
    Start();
    WillAddHousehold([this](QWidget& form) {
        // Logging out straight after the save ends the run of questions, so no step is queued
        // beyond this form.
        Click(form, "btnSaveProfile");
        Window.Session().ToggleLogin();
    });
    Click(Window, "Add Visitor");
    ASSERT_FALSE(LoggedIn());

    WillLogIn();
    Click(Window, "Login");
    User.AtNextWindow([](QWidget& search) {
        Type(search, "editSearchValue", "quill");
        TypeKeys(search, "\n\n");
    });
    User.Answers("Profile of Ida Quill", "btnCancel");
    Click(Window, "Find Individuals");

    WillAddHousehold([](QWidget& form) {
        Click(form, "btnSaveClose");
        Click(form, "btnCancel");
    });
    // The name is already stored: No drops the save, the form stays open for btnCancel, and csind
    // keeps its one row.
    User.Answers("Duplicate Individual Name Found", "No");
    Click(Window, "Add Visitor");
    EXPECT_EQ(Count("csind"), 1);
}

} // namespace
} // namespace harbane::test
