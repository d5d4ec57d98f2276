/*
 * Sets up the process in the constructor and then each test through a listener that GoogleTest
 * calls. At a test's start the listener renews the folders, the clock, the locale and the error
 * system; at its end it prints the error log of a failed test and drops the folders.
 */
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

/// Without a screen, Qt would remark on every window that opens.
void DropPlatformRemarks()
{
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            // A Qt message handler is a plain function pointer, so the lambda can capture nothing;
            // it reaches `print` because that is static.
            if (!message.startsWith("This plugin does not support"))
                print(type, context, message);
        });
}

} // namespace

TTestRun::TTestRun(int& argc, char** argv)
{
    // Qt reads this when the application object is created, so it has to be set by then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    DropPlatformRemarks();
    qputenv("XDG_RUNTIME_DIR", TestFolder().toLocal8Bit());
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new TFreshSurroundings);
}

} // namespace harbane::test
