/*
 * Sets up a tool button without passing it a parent, so the caller has to put it into a layout or
 * widget that takes ownership.
 */
#include "reports/writer/ui/uPaneButtons.h"

#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"

#include <QToolButton>

namespace harbane::reports {

QToolButton* PaneButton(const QString& objectName, const QString& icon, const QString& text)
{
    auto* button = Named<QToolButton>(objectName);
    button->setIcon(Icon(icon));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace harbane::reports
