/*
 * Makes a PDF in two stages, both in memory. PaintPdf draws the pages with Qt, and WritePdf loads
 * the result into qpdf to set the document information and, given a password, to encrypt it. The
 * qpdf calls share one handle, and Check turns the errors they report into EError. PaintPdf also
 * serves on its own, for several copies at a chosen resolution.
 */
#include "reports/engine/export/uPdfExport.h"

#include "common/text/VXIdentifiers.h"
#include "reports/engine/pages/uPagePainter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>

#include <qpdf/qpdf-c.h>

namespace harbane::reports {
namespace {

void Check(qpdf_data pdf, QPDF_ERROR_CODE outcome)
{
    // The outcome is a set of bits; warnings alone do not stop the export.
    if (outcome & QPDF_ERRORS)
        throw EError(
            QObject::tr("The PDF cannot be made: %1").arg(qpdf_get_error_message_detail(pdf, qpdf_get_error(pdf))));
}

void SetInformation(qpdf_data pdf, const TDocumentInfo& info)
{
    // Relies on the information dictionary that QPdfWriter has written. Its entries are replaced
    // even where the new text is empty.
    const qpdf_oh dictionary = qpdf_oh_get_key(pdf, qpdf_get_trailer(pdf), "/Info");
    const std::pair<const char*, const QString&> entries[] = {{"/Title", info.Title},     {"/Author", info.Author},
                                                              {"/Subject", info.Subject}, {"/Keywords", info.Keywords},
                                                              {"/Creator", info.Creator}, {"/Producer", info.Producer}};
    for (const auto& [key, text] : entries)
        qpdf_oh_replace_key(pdf, dictionary, key, qpdf_oh_new_unicode_string(pdf, qUtf8Printable(text)));
}

void Encrypt(qpdf_data pdf, const QString& password)
{
    // The owner's password opens the file as well, so it must be one that nobody knows.
    qpdf_set_r6_encryption_parameters2(pdf, qUtf8Printable(password), qUtf8Printable(RandomUpperLetters(40)), true,
                                       true, true, true, true, true, qpdf_r3p_full, true);
}

} // namespace

QPageSize PageSizeOf(const TPaper& paper)
{
    // Whole points, and at least one each way, since an empty size is not a valid page. ExactMatch
    // keeps Qt from taking a standard size that is merely close.
    return QPageSize((paper.Size / UnitsPerPoint).toSize().expandedTo({1, 1}), {}, QPageSize::ExactMatch);
}

QByteArray PaintPdf(const TPageSelection& pages, int dotsPerInch, int copies, bool copiesStartOnOddPages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dotsPerInch);
    QPainter painter;
    TPagePainter pagePainter;

    const auto paintPage = [&](const TPreparedPage& page) {
        const bool landscape = page.Paper.Orientation == TOrientation::Landscape;
        // A layout applies to the page that is opened next, so it is set before begin or newPage.
        writer.setPageLayout({PageSizeOf(page.Paper), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}});
        // begin opens the first page itself; calling newPage for it would leave a blank one in
        // front.
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            throw EError(QObject::tr("The PDF cannot be made."));
        // Replaces the transform, so the scale does not add up from page to page. One inch of page
        // units becomes dotsPerInch dots.
        painter.setWorldTransform(QTransform::fromScale(dotsPerInch / UnitsPerInch, dotsPerInch / UnitsPerInch));
        pagePainter.PaintPage(painter, page);
    };
    for (int copy = 1; copy <= copies; ++copy) {
        pagePainter.SetCopyNumber(copy);
        pages.ForEach(paintPage);
        // With 3 pages and 2 copies, a blank fourth page lets the second copy start on page 5.
        // None follows the last copy.
        if (copiesStartOnOddPages && copy < copies && pages.Count() % 2 == 1)
            writer.newPage();
    }
    // Completes the document, so the buffer is read after it.
    painter.end();
    return buffer.data();
}

QByteArray WritePdf(const TPageSelection& pages, const TExportOptions& options)
{
    const QByteArray painted = PaintPdf(pages, 1200);
    qpdf_data pdf = qpdf_init();
    // Frees the handle on a throw too. The painted bytes are declared earlier and so outlive it.
    const auto cleanUp = qScopeGuard([&] { qpdf_cleanup(&pdf); });

    Check(pdf, qpdf_read_memory(pdf, "report", painted.constData(), painted.size(), nullptr));
    SetInformation(pdf, options.Info);
    // The settings below belong to the writer made here, so they must stand between this call and
    // qpdf_write.
    Check(pdf, qpdf_init_write_memory(pdf));
    qpdf_set_stream_data_mode(pdf, qpdf_s_preserve);
    if (!options.Password.isEmpty())
        Encrypt(pdf, options.Password);
    Check(pdf, qpdf_write(pdf));
    // The buffer belongs to the handle, so its bytes are copied before the guard frees it.
    return {reinterpret_cast<const char*>(qpdf_get_buffer(pdf)), qsizetype(qpdf_get_buffer_length(pdf))};
}

} // namespace harbane::reports
