#pragma once

#include "common/system/VXErrorSystem.h"

#include <QCoreApplication>

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

namespace harbane {

/// Lets Qt run for the length of one exported call of a library, in whatever program has loaded it.
///
/// A host with an application object lends it; windows need one with widgets and its thread. It is neither quit nor
/// restyled: while the call runs, the last window to close does not end its main loop. A host without one gets, for
/// windows, an application that the library makes and keeps for the rest of the process, since the host may go on
/// using it and Qt would be taken down before a destructor of ours ran at the end. For an event loop alone it gets one
/// for the call, which goes again afterwards, so that a later call can still make one with windows.
class THostApplication
{
    Q_DISABLE_COPY_MOVE(THostApplication)

public:
    enum class TNeeds { EventLoop, Windows };

    explicit THostApplication(TNeeds needs);
    ~THostApplication();

    /// False when windows are needed and there is no screen to show them on, or the host's application cannot have
    /// them on this thread.
    bool Ready() const { return FReady; }

private:
    std::unique_ptr<QCoreApplication> FOwn;
    bool FReady = false;
    bool FRestoreQuit = false;
};

/// Whether one exported call of this library is running. Made by RunExport.
class TExportCall
{
    Q_DISABLE_COPY_MOVE(TExportCall)

public:
    TExportCall() noexcept;
    ~TExportCall();

    /// False when another call was running already, which this one must then leave alone.
    bool Entered() const { return FEntered; }

private:
    bool FEntered;
};

/// Runs one call of an export: one call of the library at a time, and nothing thrown lets through to the host, who
/// gets `failure` then, or when another call is running.
template <class TResult, std::invocable TCall>
TResult RunExport(TResult failure, TCall&& call) noexcept
{
    try {
        const TExportCall running;
        if (running.Entered())
            return std::forward<TCall>(call)();
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) { // NOLINT(bugprone-empty-catch): nothing may reach the host, and this has no message to log
    }
    return failure;
}

} // namespace harbane
