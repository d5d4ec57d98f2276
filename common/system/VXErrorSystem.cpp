/*
 * Writes caught exceptions to errorlog.txt as a few lines each, and falls back to the debug output
 * when the file cannot be written.
 */
#include "common/system/VXErrorSystem.h"

#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXSimpleLog.h"

#include <QtDebug>

namespace harbane {

TErrorSystem& TErrorSystem::Instance()
{
    static TErrorSystem instance;
    return instance;
}

void TErrorSystem::ErrorSystemOnException(const QObject* sender, const std::exception& error) const noexcept
{
    // Off by default, so nothing is logged until the program sets ErrorLogEnabled.
    if (!ErrorLogEnabled)
        return;

    // Without a sender, the entry names "TApplication" as the place.
    const QString place = sender ? QString(sender->metaObject()->className()).section("::", -1) : "TApplication";
    AddToLog(LogTimeStamp());
    AddToLog(ApplicationName);
    // The message is simplified so that line breaks within it cannot split the entry.
    AddToLog(place + " - " + QString(error.what()).simplified() + ' ' + ClassNameOf(error));
}

void TErrorSystem::AddToLog(const QString& logInfo) noexcept
{
    // An application name that was not set is therefore left out of the entry.
    if (logInfo.isEmpty())
        return;
    try {
        CreatePrivateFolder(CheckInSettingsFolder());
        AddToSimpleLog(CheckInSettingsFolder() + "errorlog.txt", logInfo);
    } catch (const std::exception& error) {
        qWarning().noquote() << logInfo << "(not logged:" << error.what() << ")";
    }
}

void LogException(const std::exception& error, const QObject* sender) noexcept
{
    TErrorSystem::Instance().ErrorSystemOnException(sender, error);
}

} // namespace harbane
