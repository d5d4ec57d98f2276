/*
 * Logs in on the main window and checks that each tile listed here opens the window with the
 * expected text. Every handler is queued before its click and closes the window again, so that the
 * next tile can be reached.
 */
#include "tests/checkin/app/session/TestMainWindow.h"

namespace harbane::test {
namespace {

using AuthorizationTiles = TMainWindowTest;
ON_BOTH_BACK_ENDS(AuthorizationTiles);

TEST_P(AuthorizationTiles, EachTileOpensItsWindow)
{
    WillLogIn();
    Start();
    ASSERT_TRUE(LoggedIn());

    User.AtNextWindow([](QWidget& window) {
        EXPECT_THAT(TextOf(window), HasText("Action Codes"));
        EXPECT_THAT(TextOf(window), HasText("Manage Individual Action Codes"));
        window.close();
    });
    Click(Window, "Action Codes");

    // Nothing is queued for this click: it leads to the four tiles below and opens no window
    // itself.
    Click(Window, "Authorization");
    const std::vector<std::pair<QString, QString>> tiles{
        {"Manage Authorization", "Authorize Head and Spouse"},
        {"View Authorized Individuals", "0 Records Found"},
        {"Manage Individuals", "0 Individuals Listed"},
        {"Auto-Authorize", "Process Authorization Options"},
    };
    for (const auto& [tile, text] : tiles) {
        User.AtNextWindow([text](QWidget& window) {
            EXPECT_THAT(TextOf(window), HasText(text));
            window.close();
        });
        Click(Window, tile);
    }
}

} // namespace
} // namespace harbane::test
