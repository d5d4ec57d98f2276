#pragma once

#include <QCoreApplication>

#include <memory>

namespace harbane::cloud {

/// Lets Qt run for the length of one exported call, in whatever program has loaded the library.
///
/// A host with an application object lends it; it must have widgets when windows are needed, and it is neither
/// quit nor restyled. A host without one gets one for the call, which goes again afterwards, so that a later call
/// can still make the other kind.
class THostApplication
{
    Q_DISABLE_COPY_MOVE(THostApplication)

public:
    enum class TNeeds { EventLoop, Windows };

    explicit THostApplication(TNeeds needs);
    ~THostApplication();

    /// False when windows are needed and there is no screen to show them on, or the host's application has none.
    bool Ready() const { return FReady; }

private:
    std::unique_ptr<QCoreApplication> FOwn;
    bool FReady = false;
    bool FRestoreQuit = false;
};

} // namespace harbane::cloud
