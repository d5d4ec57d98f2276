#include "tests/support/TestRun.h"

#include "common/system/VXErrorSystem.h"

#include <QLocale>

namespace harbane::test {
namespace {

class TFreshSurroundings : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        FFolders.emplace();
        SetClock(std::nullopt);
        QLocale::setDefault(QLocale::c());
        TErrorSystem::Instance() = {.ErrorLogEnabled = true};
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        if (testing::Test::HasFailure() && !ErrorLog().isEmpty())
            std::cout << "errorlog.txt:\n" << ErrorLog().toStdString();
        FFolders.reset();
    }

    std::optional<TPrivateFolders> FFolders;
};

} // namespace

TTestRun::TTestRun(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("XDG_RUNTIME_DIR", TestFolder().toLocal8Bit());
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TFreshSurroundings);
}

} // namespace harbane::test
