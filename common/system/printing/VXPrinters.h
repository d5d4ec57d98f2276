#pragma once

#include "common/system/VXErrors.h"

#include <QPageSize>
#include <QStringList>

namespace harbane {

// The system's print service. Nothing is remembered between calls: a printer can go at any moment.

/// The message names the printer and the reason.
class EPrintError : public EError
{
public:
    using EError::EError;
};

/// Both are empty when there is none, or no print service.
QStringList PrinterNames();
QString DefaultPrinterName();

struct TPrinterInfo
{
    QString Name;
    int DotsPerInch = 300;
    bool CanPrintBothSides = false;
};

/// An empty name is the default printer. Throws EPrintError unless the printer exists, runs and takes jobs.
TPrinterInfo ReadyPrinter(const QString& name);

struct TPrintJob
{
    QString Title;
    QByteArray Pdf;
    QPageSize Paper;
    int Copies = 1;
    bool Collate = true;
    std::optional<Qt::Edge> BothSidesBoundAt; ///< the left or the top edge of the paper as it is fed
};

/// Queues the document, to be printed unscaled. Throws EPrintError when the job is refused.
void SubmitPrintJob(const TPrinterInfo& printer, const TPrintJob& job);

} // namespace harbane
