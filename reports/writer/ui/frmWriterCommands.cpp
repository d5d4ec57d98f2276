/*
 * Builds the window's actions, keeps them in a map by name and routes their triggers to callbacks
 * that are supplied later. An action has to be added before Bind or SetEnabled is called for it,
 * since both look it up and throw for an unknown name. Bind keeps one connection for a name in a
 * second map, which also serves as the record of what is bound.
 */
#include "reports/writer/ui/frmWriterCommands.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QAction>
#include <QWidget>

namespace harbane::reports {

TWriterCommands::TWriterCommands(QWidget& window) : QObject(&window), FWindow(window) {}

QAction* TWriterCommands::Add(const QString& name, const QString& caption, const QString& icon,
                              const QKeySequence& shortcut)
{
    auto* command = new QAction(caption, &FWindow);
    command->setObjectName(name);
    // A button shows the caption as the menus do, "Open..." too, where Qt would drop the points.
    command->setIconText(caption);
    if (!icon.isEmpty())
        command->setIcon(Icon(icon));
    if (!shortcut.isEmpty()) {
        command->setShortcut(shortcut);
        command->setShortcutContext(Qt::WindowShortcut);
        // On Windows the caption "&Open..." with Ctrl+O gives the tip "Open (Ctrl+O)".
        command->setToolTip(QStringLiteral("%1 (%2)").arg(QString(caption).remove('&').remove("..."),
                                                          shortcut.toString(QKeySequence::NativeText)));
    }
    command->setEnabled(false);
    // Qt watches the shortcut of an action only through a widget that holds it, so the window
    // takes the action even if no menu or button does.
    FWindow.addAction(command);
    FCommands[name] = command;
    return command;
}

QAction* TWriterCommands::AddToggle(const QString& name, const QString& caption, const QString& icon,
                                    const QKeySequence& shortcut)
{
    QAction* command = Add(name, caption, icon, shortcut);
    command->setCheckable(true);
    return command;
}

QAction* TWriterCommands::operator[](const QString& name) const
{
    return FCommands.at(name);
}

void TWriterCommands::Bind(const QString& name, std::function<void()> run)
{
    QAction* command = (*this)[name];
    // The old connection goes first, or one trigger would run both the old callback and the new.
    if (const auto bound = FBindings.find(name); bound != FBindings.end())
        disconnect(bound->second);
    FBindings[name] =
        connect(command, &QAction::triggered, command, [this, run = std::move(run)] { RunAction(&FWindow, run); });
    command->setEnabled(true);
}

bool TWriterCommands::IsBound(const QString& name) const
{
    return FBindings.contains(name);
}

void TWriterCommands::SetEnabled(const QString& name, bool enabled)
{
    (*this)[name]->setEnabled(enabled && IsBound(name));
}

} // namespace harbane::reports
