#pragma once

#include "checkin/app/options/ui/ciOptionsPage.h"

namespace harbane::checkin {

/// Looks for a fingerprint reader, and gives its description.
using TFindFingerprintReader = std::function<std::optional<QString>()>;

/// The label printers and the fingerprint reader.
class THardwarePage : public TOptionsPage
{
    Q_OBJECT

public:
    THardwarePage(TStationOptions& options, TFindFingerprintReader findReader);

    void ScanFingerprintReaders();

signals:
    void ReadersScanned(bool found);

private:
    TLayoutItem PrinterChoice(const QString& name, const QString& caption, TStationOptions::TLabelPrinter& printer);
    static QWidget* ShopLink(const QString& text, int linkID);

    TFindFingerprintReader FFindReader;
    const QStringList FInstalledPrinters;
    QCheckBox* FUsePrinters;
    QLabel* FReader;
};

} // namespace harbane::checkin
