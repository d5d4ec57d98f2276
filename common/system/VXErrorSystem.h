#pragma once

#include <QObject>
#include <QString>

#include <exception>

namespace harbane {

/// Keeps errorlog.txt in Check-In's settings folder. It shows nothing and never throws: there would be
/// nobody left to tell.
class TErrorSystem
{
public:
    /// The log of this program or library.
    static TErrorSystem& Instance();

    /// Logs the time, the application's name, and where the exception was caught with its message and class.
    void ErrorSystemOnException(const QObject* sender, const std::exception& error) const noexcept;

    /// Appends one line, unless the text is empty.
    static void AddToLog(const QString& logInfo) noexcept;

    QString ApplicationName;
    bool ErrorLogEnabled = false;
};

/// Logs an exception that is dealt with where it was caught.
void LogException(const std::exception& error, const QObject* sender = nullptr) noexcept;

} // namespace harbane
