/*
 * Turns one modal run of the setup wizard into a process exit code, handing over to DivazAr only
 * after Finish.
 */
#include "tools/setwise/ui/swProgram.h"

#include "common/system/VXErrorSystem.h"
#include "common/system/VXFolders.h"
#include "common/system/VXShell.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXApplication.h"
#include "tools/setwise/ui/frmSetupWizard.h"

#include <QtDebug>

namespace harbane::setwise {

int RunSetwise(int argc, char** argv)
{
    try {
        TApplication application(argc, argv);
        TErrorSystem::Instance().ErrorLogEnabled = true;
        QApplication::setApplicationName("Check-In Setup Wizard");

        // Kept outside the lambda because the wizard is destroyed when the lambda returns, before
        // DivazAr starts.
        bool finished = false;
        const bool ran = RunAction(nullptr, [&] {
            TFormSetupWizard wizard;
            wizard.ShowModal();
            finished = wizard.Finished();
        });
        if (finished)
            StartProgram(ProgramFile("DivazAr"));
        // Depends on ran, not finished: a wizard closed early still exits with success if
        // RunAction returned true.
        return ran ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what();
        return EXIT_FAILURE;
    }
}

} // namespace harbane::setwise
