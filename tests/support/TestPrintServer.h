#pragma once

#include "tests/support/TestProcess.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace harbane::test {

struct TSpooledJob
{
    QString Printer;
    QString Title;
    int Copies = 1;
    QString Media; ///< "Letter", or "Custom.288x144" in points
    QString Pdf;   ///< the file as it was sent
};

/// A real print server. While it lives, this process and the programs that it starts know no other.
/// It has the label printers "Badges" and "Tickets", and the page printer "Office", which is the default.
class TPrintServer
{
    Q_DISABLE_COPY_MOVE(TPrintServer)

public:
    TPrintServer();
    ~TPrintServer();

    /// Every job that was accepted, oldest first.
    QList<TSpooledJob> Jobs() const;
    /// Waits until nothing is queued, and gives the last job as the printer got it from its driver.
    QByteArray LastOutput(const QString& printer) const;

    void StopPrinter(const QString& printer, const QString& reason = "Out of labels") const;
    void StartPrinter(const QString& printer) const;
    void RejectJobs(const QString& printer) const;
    /// Ends the server itself.
    void ShutDown();

private:
    QList<TSpooledJob> ReadJobs() const;

    QTemporaryDir FFolder;
    mutable QMap<QString, TSpooledJob> FSeen; ///< by spool file
    QByteArray FOuterServer;
    std::unique_ptr<TChildProcess> FServer;
};

} // namespace harbane::test
