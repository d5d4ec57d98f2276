#pragma once

#include "common/data/VXDatabaseError.h"

#include <QAction>
#include <QObject>

#include <functional>

namespace harbane {

/// Tells the user, in an operation's own words, that it failed.
using TFailureMessage = std::function<void(const std::exception& error)>;

/// Runs what the user asked for, and returns whether it ended without an exception.
///
/// A failure is dealt with here, after the action has unwound and rolled back: it is logged, the cursor is restored
/// and the user is told. With `ownMessage` that is all, unless the connection was lost; without it, any database error
/// goes to the program's handler instead. Messages are centred on `owner` when it is a widget.
bool RunAction(QObject* owner, const std::function<void()>& action, const TFailureMessage& ownMessage = {});

/// What a program, or a library, adds to RunAction.
class TActionGuard : public QObject
{
    Q_OBJECT

public:
    static TActionGuard& Instance();

    /// Without one, a database error is shown like any other.
    std::function<void(const EDatabaseError&)> DatabaseErrorHandler;

signals:
    /// An action has failed and a message is about to open: whatever shows work in progress must go.
    void ActionFailed();
};

namespace detail {

template <class TResult, class... TArguments>
auto Guarded(QObject* owner, std::function<TResult(TArguments...)> handler)
{
    return [owner, handler = std::move(handler)](TArguments... arguments) {
        RunAction(owner, [&] { handler(arguments...); });
    };
}

} // namespace detail

/// QObject::connect for a handler that may throw, which Qt cannot let pass.
template <class TSender, class TSignal, class THandler>
QMetaObject::Connection OnSignal(const TSender* sender, TSignal signal, QObject* owner, THandler handler,
                                 Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, owner, detail::Guarded(owner, std::function(std::move(handler))), type);
}

/// Only the user sets these off, never code that checks a box.
template <class TButton>
requires requires
{
    &TButton::clicked;
}
void OnClick(TButton* button, std::function<void()> action)
{
    OnSignal(button, &TButton::clicked, button, std::move(action));
}

void OnClick(QAction* command, std::function<void()> action);

} // namespace harbane
