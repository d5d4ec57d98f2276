#include "common/system/VXFolders.h"
#include "tests/checkin/app/session/TestMainWindow.h"

#include <QToolButton>

namespace harbane::checkin {
namespace {

using namespace test;

/// Whether the updater can be started does not depend on the database.
class UpdateCheck : public TMainWindowTest
{
};
INSTANTIATE_TEST_SUITE_P(, UpdateCheck, testing::Values(TBackEnd::SQLite), BackEndName);

QToolButton* CheckForUpdateButton(const QWidget& window)
{
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->text() == "Check for Update")
            return button;
    }
    throw std::runtime_error("The main window has no Check for Update button.");
}

TEST_P(UpdateCheck, IsOfferedOnlyWhereTheUpdaterIsInstalled)
{
    ASSERT_TRUE(QFileInfo(ProgramFile("Freshen")).isExecutable());
    EXPECT_TRUE(CheckForUpdateButton(Window)->isEnabled());

    UsePrivateProgramFolder(); // whose copy holds no programs
    TLoader loader;
    const TFormCheckInMain station(loader);
    EXPECT_FALSE(CheckForUpdateButton(station)->isEnabled());
}

} // namespace
} // namespace harbane::checkin
