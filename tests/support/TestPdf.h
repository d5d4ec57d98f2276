#pragma once

#include <QImage>
#include <QStringList>

namespace harbane::test {

// Reading our output back with tools that we did not write. Pages count from 1.

/// The text of each page, laid out roughly as it stands there.
QStringList PdfPages(const QString& fileName, const QString& password = {});
/// All the text, with every run of blanks and line ends as one blank.
QString PdfText(const QString& fileName, const QString& password = {});

/// The page in black and white, as a label printer would put it on paper.
QImage PdfPageAsPrinted(const QString& fileName, int page = 1, int dotsPerInch = 203);

/// What a scanner reads, sorted.
QStringList BarcodesIn(const QImage& image);
QStringList PdfBarcodes(const QString& fileName, int page = 1);

} // namespace harbane::test
