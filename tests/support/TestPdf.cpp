/*
 * Reads PDF files back through command-line tools: pdftotext for the text, pdftoppm for a page's
 * image and zbarimg for the barcodes in it. PdfText and PdfBarcodes build on the functions that
 * return pages and images.
 */
#include "tests/support/TestPdf.h"

#include "common/system/VXErrors.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestProcess.h"

namespace harbane::test {

QStringList PdfPages(const QString& fileName, const QString& password)
{
    const QByteArray text = ToolOutput("pdftotext", {"-layout", "-enc", "UTF-8", "-upw", password, fileName, "-"});
    QStringList pages = QString::fromUtf8(text).split(u'\f');
    // pdftotext ends every page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // piece that is no page.
    pages.removeLast();
    return pages;
}

QString PdfText(const QString& fileName, const QString& password)
{
    return PdfPages(fileName, password).join(u' ').simplified();
}

QImage PdfPageAsPrinted(const QString& fileName, int page, int dotsPerInch)
{
    const QString number = QString::number(page);
    return QImage::fromData(
        ToolOutput("pdftoppm", {"-mono", "-r", QString::number(dotsPerInch), "-f", number, "-l", number, fileName}));
}

QStringList BarcodesIn(const QImage& image)
{
    // zbarimg's exit code for an image without barcodes; that gives an empty list, while other
    // failures throw.
    constexpr int NothingFound = 4;
    const QString fileName = TestFolder() + "scanned.png";
    image.save(fileName);
    const TToolRun run = RunTool("zbarimg", {"--quiet", "--raw", "--nodbus", fileName});
    if (run.ExitCode != 0 && run.ExitCode != NothingFound)
        throw EError("zbarimg failed: " + run.Errors);
    QStringList codes = QString::fromUtf8(run.Output).split(u'\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

QStringList PdfBarcodes(const QString& fileName, int page)
{
    return BarcodesIn(PdfPageAsPrinted(fileName, page));
}

} // namespace harbane::test
