#pragma once

#include <QString>

class QToolButton;

namespace harbane::reports {

/// A flat button with an icon and its text, of the kind that the writer's panes keep above their lists.
QToolButton* PaneButton(const QString& objectName, const QString& icon, const QString& text);

} // namespace harbane::reports
