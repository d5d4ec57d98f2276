// A check-out desk in a process of its own: LeavingStation STATION PERSON SESSION [ADULT]
//
// It says "ready", checks the person out when a line comes in, in bulk unless an adult is named, and prints what it
// would have told the user.

#include "checkin/checkin/checkout/ciCheckOutBatch.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/system/VXFolders.h"
#include "tests/support/TestFolders.h"

#include <QThread>

#include <iostream>

using namespace harbane;
using namespace harbane::checkin;

namespace {

struct TConsolePrompts : TCheckOutPrompts
{
    void Tell(const QString&, const QString& text) override { std::cout << text.toStdString(); }
    std::optional<QByteArray> CaptureSignature(const QString&) override { return {}; }

    bool Confirm(const QString&, const QString&, const QString&) override
    {
        std::cout << "ready" << std::endl;
        std::cin.get();
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    SetProgramFolder(test::BuildFolder() + "bin");

    TAppConfiguration config;
    config.WorkStationName = arguments[1];
    config.LoginState = TLoginState::lsLoggedIn;
    TVXData data;
    data.Connect(TTOLMDBSettings(HB8DatabaseSection));
    // Dawdling makes sure that the transactions would overlap if nothing kept them apart.
    data.SetStatementMonitor([](const QString& sql) {
        if (sql.startsWith("insert"))
            QThread::msleep(100);
    });

    TConsolePrompts prompts;
    TCheckOutBatch batch(data, config, prompts);
    const TCheckOutKey visit{arguments[2], arguments[3]};
    if (arguments.size() > 4)
        batch.RunCheckOut({{.Key = visit, .Name = "Ben"}}, TAuthorizedAdult{.IndID = arguments[4]});
    else
        batch.RunBulkCheckOut({visit});
    return 0;
}
