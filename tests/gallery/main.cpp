/*
 * Starts the gallery, optionally on a given page or control, and either runs it interactively or
 * saves screenshots and ends. The application object comes first, then the program folder, the
 * theme and the window, as each needs those before it.
 */
#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXApplication.h"
#include "common/ui/dialogs/VXPopMessageBox.h"
#include "tests/gallery/Gallery.h"

#include <QCommandLineParser>

int main(int argc, char** argv)
{
    using namespace harbane;
    TApplication application(argc, argv);
    SetProgramFolder(ProgramFolder() + "../bin"); // where the skins are

    const QCommandLineOption screenshots("screenshots", "Save every page and dialog in every theme, and end.", "DIR");
    const QCommandLineOption page("page", "Start on the page of this title.", "TITLE");
    const QCommandLineOption focus("focus", "Start with the focus on the control of this name.", "NAME");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows Check-In's dialogs and controls.");
    arguments.addHelpOption();
    arguments.addOptions({screenshots, page, focus});
    arguments.process(application);

    checkin::TAppStyle style;
    style.LoadCurrentAppTheme();
    const TVXPopMessageBox popMessageBox;
    gallery::TGallery window;
    // An unknown title prints the help and ends the program with code 1; showHelp doesn't return.
    if (arguments.isSet(page) && !window.ShowPage(arguments.value(page)))
        arguments.showHelp(1);
    // The search runs even without the option, so isSet decides whether the focus moves. An
    // unknown name is ignored.
    if (auto* control = window.findChild<QWidget*>(arguments.value(focus)); control && arguments.isSet(focus))
        control->setFocus();
    window.show();
    if (!arguments.isSet(screenshots))
        return TApplication::exec();

    // A failure becomes a message and exit code 1, so a calling script can notice it.
    try {
        window.SaveScreenshots(arguments.value(screenshots));
        return 0;
    } catch (const EError& error) {
        qCritical("%s", error.what());
        return 1;
    }
}
