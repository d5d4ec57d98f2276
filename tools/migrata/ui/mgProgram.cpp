/*
 * Creates the application, then the conversion window, and runs the event loop; the application
 * comes first because widgets need it. An exception that gets this far is logged and becomes a
 * failure exit code.
 */
#include "tools/migrata/ui/mgProgram.h"

#include "common/system/VXErrorSystem.h"
#include "common/ui/VXApplication.h"
#include "tools/migrata/ui/frmConvert.h"

#include <QtDebug>

namespace harbane::migrata {

int RunMigrata(int argc, char** argv)
{
    try {
        TApplication application(argc, argv);
        TErrorSystem::Instance().ErrorLogEnabled = true;
        QApplication::setApplicationName("Convert Check-In 1 Database");

        TFormRQCV window;
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what();
        return EXIT_FAILURE;
    }
}

} // namespace harbane::migrata
