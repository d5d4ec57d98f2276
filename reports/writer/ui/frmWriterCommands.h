#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <unordered_map>

class QAction;
class QWidget;

namespace harbane::reports {

/// The report writer's commands by name ("UndoCmd", "FindCmd"), each one action that the ribbon's items, the menus
/// and the shortcuts share. A pane or a dialog of the writer hooks itself in by binding what a command does; a
/// command that nothing is bound to stays disabled, so that no button is dead.
class TWriterCommands : public QObject
{
    Q_OBJECT

public:
    /// Shortcuts work anywhere in `window`, whether or not a button of the command is shown.
    explicit TWriterCommands(QWidget& window);

    QAction* Add(const QString& name, const QString& caption, const QString& icon = {},
                 const QKeySequence& shortcut = {});
    QAction* AddToggle(const QString& name, const QString& caption, const QString& icon = {},
                       const QKeySequence& shortcut = {});
    /// Throws std::out_of_range for a name that was never added.
    QAction* operator[](const QString& name) const;
    bool Contains(const QString& name) const { return FCommands.contains(name); }

    /// What the command does from now on, in place of what it did.
    void Bind(const QString& name, std::function<void()> run);
    bool IsBound(const QString& name) const;
    /// Enables the command if it is bound; the window's rules decide the rest.
    void SetEnabled(const QString& name, bool enabled);

private:
    QWidget& FWindow;
    std::unordered_map<QString, QAction*> FCommands;
    std::unordered_map<QString, QMetaObject::Connection> FBindings;
};

} // namespace harbane::reports
