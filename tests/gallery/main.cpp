#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXErrors.h"
#include "common/ui/VXApplication.h"
#include "common/ui/dialogs/VXPopMessageBox.h"
#include "tests/gallery/Gallery.h"

#include <QCommandLineParser>

int main(int argc, char** argv)
{
    using namespace harbane;
    TApplication application(argc, argv);

    const QCommandLineOption screenshots("screenshots", "Save every page and dialog in every theme, and end.", "DIR");
    const QCommandLineOption page("page", "Start on the page of this title.", "TITLE");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows Check-In's dialogs and controls.");
    arguments.addHelpOption();
    arguments.addOptions({screenshots, page});
    arguments.process(application);

    checkin::TAppStyle style;
    style.LoadCurrentAppTheme();
    const TVXPopMessageBox popMessageBox;
    gallery::TGallery window;
    if (arguments.isSet(page) && !window.ShowPage(arguments.value(page)))
        arguments.showHelp(1);
    window.show();
    if (!arguments.isSet(screenshots))
        return TApplication::exec();

    try {
        window.SaveScreenshots(arguments.value(screenshots));
        return 0;
    } catch (const EError& error) {
        qCritical("%s", error.what());
        return 1;
    }
}
