#include "tools/freshen/ui/fwProgram.h"

#include "common/system/VXErrorSystem.h"
#include "common/system/VXLocks.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXApplication.h"
#include "tools/freshen/fwFreshen.h"
#include "tools/freshen/ui/frmFreshenMain.h"

#include <QtDebug>

namespace harbane::freshen {

int RunFreshen(int argc, char** argv)
{
    try {
        const TSingleInstanceLock instance("TOLM_WURQ2");
        if (!instance.Acquired())
            return EXIT_SUCCESS;

        TApplication application(argc, argv);
        TErrorSystem::Instance().ErrorLogEnabled = true;
        QApplication::setApplicationName("Check-In Web Update");
        QApplication::setQuitOnLastWindowClosed(false);

        const bool done = RunAction(nullptr, [] {
            TFreshenMainForm window;
            TFreshen freshen(window, InstalledSettings(QCoreApplication::arguments()));
            freshen.StartUpdateCheck();
        });
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what();
        return EXIT_FAILURE;
    }
}

} // namespace harbane::freshen
