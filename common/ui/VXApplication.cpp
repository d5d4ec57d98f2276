/*
 * Sets up the suite's style and font, and keeps a standard exception that leaves an event handler
 * from ending the program. The font substitution lets Qt draw one family wherever the other is
 * asked for but not installed.
 */
#include "common/ui/VXApplication.h"

#include "common/system/VXErrorSystem.h"

#include <QFont>
#include <QFontDatabase>

namespace harbane {
namespace {

const QString SystemFont = "Segoe UI";
const QString SystemFontHere = "Open Sans";

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    QFont::insertSubstitution(SystemFont, SystemFontHere);
    setStyle("Fusion");
    setFont(QFont(SystemFontHere, 10));
}

void ApplySystemFont(QWidget& form)
{
    QFont font = form.font();
    // After a first call the family matches, so a second one returns here and the size is not
    // touched again.
    if (font.family().compare(SystemFont, Qt::CaseInsensitive) == 0 || !QFontDatabase::hasFamily(SystemFontHere))
        return;
    QFont::insertSubstitution(SystemFont, SystemFontHere);
    font.setFamily(SystemFont);
    if (font.pointSize() == 8)
        font.setPointSize(9);
    form.setFont(font);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Only a deferred deletion takes the receiver away while it handles the event.
        LogException(error, event->type() == QEvent::DeferredDelete ? nullptr : receiver);
        // The event counts as handled, and the event loop carries on with the next one.
        return true;
    }
}

} // namespace harbane
