/*
 * Picks a picture, colour and accessible name for a message kind once, in the constructor, and
 * paints that picture over the whole of a fixed square each time the widget is redrawn.
 */
#include "common/ui/dialogs/VXMessageIcon.h"

#include "common/ui/VXIcons.h"

#include <QPainter>

namespace harbane {

TMessageIcon::TMessageIcon(TTaskDialogIcon kind, int size) : FKind(kind)
{
    const auto use = [this](const QString& name, const QColor& color, const QString& meaning) {
        FIcon = Icon(name, color);
        setAccessibleName(meaning);
    };
    const QColor blue(0x2F6FD0);
    switch (kind) {
    case TTaskDialogIcon::tiWarning:
        use("exclamation-triangle-fill", 0xE39A0B, tr("Warning"));
        break;
    case TTaskDialogIcon::tiQuestion:
        use("question-circle-fill", blue, tr("Question"));
        break;
    case TTaskDialogIcon::tiError:
        use("exclamation-circle-fill", 0xD0403A, tr("Error"));
        break;
    case TTaskDialogIcon::tiInformation:
        use("info-circle-fill", blue, tr("Information"));
        break;
    case TTaskDialogIcon::tiShield:
        use("shield-lock-fill", 0x44607F, tr("Security"));
        break;
    // These kinds leave FIcon null and set no accessible name. Painting a null QIcon draws
    // nothing, yet the widget still takes up its square.
    case TTaskDialogIcon::tiBlank:
    case TTaskDialogIcon::tiNotUsed:
        break;
    }
    setFixedSize(size, size);
}

void TMessageIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FIcon.paint(&painter, rect());
}

} // namespace harbane
