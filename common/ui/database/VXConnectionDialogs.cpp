/*
 * Puts the connection's messages and its request for a file on the screen, passing no owner to the
 * dialogs it opens itself.
 */
#include "common/ui/database/VXConnectionDialogs.h"

#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QApplication>

namespace harbane {

void TConnectionDialogs::ReportConnectError(const EDatabaseError& error)
{
    if (ConnectErrorHandler)
        return ConnectErrorHandler(error);
    InfoMessage(QObject::tr("Database Not Connected"), QObject::tr("The database could not be opened."), error.Reason(),
                {}, nullptr);
}

void TConnectionDialogs::ShowWrongFileMessage(const QString& message)
{
    InfoMessage(QApplication::applicationDisplayName(), message, {}, {}, nullptr);
}

std::optional<QString> TConnectionDialogs::AskForFile(const QString& title, const QString& filter,
                                                      const QString& folder)
{
    // Abandoned is asked before the dialog opens, and the caller cannot tell its refusal from a
    // cancelled dialog. It must stay callable, as an empty std::function throws.
    return Abandoned() ? std::nullopt : OpenFileDialog(title, filter, folder, nullptr);
}

} // namespace harbane
