#pragma once

#include "common/data/VXData.h"

#include <functional>

namespace harbane {

/// Asks what connecting needs to know, in dialogs over the window in which the user is working.
class TConnectionDialogs : public TConnectionPrompts
{
public:
    void ReportConnectError(const EDatabaseError& error) override;
    void ShowWrongFileMessage(const QString& message) override;
    std::optional<QString> AskForFile(const QString& title, const QString& filter, const QString& folder) override;

    /// Without one, the reason is shown in a message.
    std::function<void(const EDatabaseError&)> ConnectErrorHandler;
    /// True once the user has chosen to end the program, after which no file is asked for.
    std::function<bool()> Abandoned = [] { return false; };
};

} // namespace harbane
