// A station in a process of its own: RacingStation NOW EVENT ADULT PERSON...
//
// It ticks the people, says "ready", completes when a line comes in, and prints whom another station had taken.

#include "common/system/VXFolders.h"
#include "tests/checkin/fixture/TestStation.h"

#include <QCoreApplication>
#include <QThread>

#include <iostream>

using namespace harbane;
using namespace harbane::checkin;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    SetProgramFolder(test::BuildFolder() + "bin");
    test::SetNow(arguments[1]);

    test::TTestStation station(TTOLMDBSettings(HB8DatabaseSection), arguments[3]);
    station.Identify(arguments[3]);
    for (const QString& indID : arguments.mid(4))
        station.Choose(indID, {arguments[2].toInt()});
    // As ill luck would have it, every station's first draw is the same.
    station.Engine.SetCodeSource([draws = 0]() mutable { return draws++ == 0 ? "ABC123" : GenerateSecurityCode(); });

    std::cout << "ready" << std::endl;
    std::cin.get();

    // Dawdling makes sure that the transactions would overlap if nothing kept them apart.
    const TCheckInResult result = station.Engine.DivazAr([] { QThread::msleep(100); });
    std::cout << result.AlreadyCheckedIn.join(',').toStdString();
    return result.Outcome == TCheckInOutcome::CheckedIn ? 0 : 1;
}
