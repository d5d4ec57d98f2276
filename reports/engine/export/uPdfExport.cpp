#include "reports/engine/export/uPdfExport.h"

#include "common/text/VXIdentifiers.h"
#include "reports/engine/pages/uPagePainter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace harbane::reports {
namespace {

void SetInformation(QPDF& pdf, const TDocumentInfo& info)
{
    QPDFObjectHandle dictionary = pdf.getTrailer().getKey("/Info");
    const std::pair<const char*, const QString&> entries[] = {{"/Title", info.Title},     {"/Author", info.Author},
                                                              {"/Subject", info.Subject}, {"/Keywords", info.Keywords},
                                                              {"/Creator", info.Creator}, {"/Producer", info.Producer}};
    for (const auto& [key, text] : entries)
        dictionary.replaceKey(key, QPDFObjectHandle::newUnicodeString(text.toStdString()));
}

void Encrypt(QPDFWriter& writer, const QString& password)
{
    // The owner's password opens the file as well, so it must be one that nobody knows.
    writer.setR6EncryptionParameters(password.toUtf8().constData(), RandomUpperLetters(40).toUtf8().constData(), true,
                                     true, true, true, true, true, qpdf_r3p_full, true);
}

} // namespace

QPageSize PageSizeOf(const TPaper& paper)
{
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
        writer.setPageLayout({PageSizeOf(page.Paper), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}});
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            throw EError(QObject::tr("The PDF cannot be made."));
        painter.setWorldTransform(QTransform::fromScale(dotsPerInch / UnitsPerInch, dotsPerInch / UnitsPerInch));
        pagePainter.PaintPage(painter, page);
    };
    for (int copy = 1; copy <= copies; ++copy) {
        pagePainter.SetCopyNumber(copy);
        pages.ForEach(paintPage);
        if (copiesStartOnOddPages && copy < copies && pages.Count() % 2 == 1)
            writer.newPage();
    }
    painter.end();
    return buffer.data();
}

QByteArray WritePdf(const TPageSelection& pages, const TExportOptions& options)
{
    const QByteArray painted = PaintPdf(pages, 1200);
    try {
        QPDF pdf;
        pdf.processMemoryFile("report", painted.constData(), size_t(painted.size()));
        SetInformation(pdf, options.Info);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setStreamDataMode(qpdf_s_preserve);
        if (!options.Password.isEmpty())
            Encrypt(writer, options.Password);
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        return {reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize())};
    } catch (const std::exception& error) {
        throw EError(QObject::tr("The PDF cannot be made: %1").arg(QString::fromUtf8(error.what())));
    }
}

} // namespace harbane::reports
