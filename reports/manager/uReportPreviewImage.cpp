/*
 * Turns the first prepared page of a report into a PNG, on request with its data replaced by
 * placeholders, and makes thumbnails for reports that have a template file.
 * CreateReportPreviewImage copies the page, anonymises the copy in memory and only then exports
 * it, after which the picture is cropped to the size limit. CreateReportThumbnail leaves the
 * drawing to the callback it is given and handles the working folder and the scaling around it.
 * The text rules all sit in AnonymizeText, which the label code uses as well.
 */
#include "reports/manager/uReportPreviewImage.h"

#include "checkin/checkin/labels/ciReportListLoader.h"
#include "common/bindings/TOLMImageDLL.h"
#include "common/system/VXErrors.h"
#include "common/text/VXIdentifiers.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/pages/uRichText.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>

namespace harbane::reports {
namespace {

const QString Placeholder = QStringLiteral(
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed posuere nulla at magna tempus, quis faucibus lectus "
    "varius. Curabitur vitae turpis nec orci luctus ultrices. Donec pretium, massa et dictum laoreet, neque risus "
    "feugiat erat, vel sagittis ipsum libero non mauris. Pellentesque habitant morbi tristique senectus et netus et "
    "malesuada fames ac turpis egestas. Integer semper felis quis nibh volutpat, a tincidunt ante porta. Vivamus "
    "eleifend augue sed justo viverra, in porttitor sapien bibendum. Praesent id dolor ut velit condimentum "
    "hendrerit. Nam mollis urna eu arcu placerat, at gravida lorem aliquet. Morbi ornare sem non tellus fermentum, "
    "vitae iaculis diam cursus. Etiam a ligula nunc. Aliquam erat volutpat.");

/// Every number of an anonymised page reads the same, so that neither amounts nor codes are seen.
constexpr double PlaceholderNumber = 9999.99;

// The text must not be empty, since front() has no meaning then; AnonymizeText returns before this
// call for blank text. Only the first character counts, so "3rd floor" is a number and "-5" is
// not.
bool LooksLikeNumber(const QString& text)
{
    return text.startsWith('$') || text.front().isDigit();
}

/// `length` characters of the paragraph from a random place, or the paragraph repeated for a longer text.
QString PlaceholderOfLength(qsizetype length)
{
    const qsizetype size = Placeholder.size();
    if (length >= size) {
        QString text;
        // The blank goes before the second and later copies only, and left() then cuts the last
        // copy to the exact length.
        while (text.size() < length)
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + Placeholder;
        return text.left(length);
    }
    const qsizetype low = std::min(length, size - length);
    const qsizetype high = std::max(length, size - length);
    const qsizetype start = low == high ? low : QRandomGenerator::global()->bounded(low, high);
    return Placeholder.mid(start - 1, length);
}

// Replaces a rich text paragraph by paragraph, so that its line structure survives. Positions
// count characters of the original plain text, whatever the length of the replacements.
QByteArray AnonymizedRichText(const QByteArray& rtf)
{
    QList<TTextReplacement> replacements;
    qsizetype position = 0;
    for (const QString& paragraph : PlainTextOf(rtf).split('\n')) {
        if (!paragraph.isEmpty())
            replacements.append({.Position = position, .Length = paragraph.size(), .Text = AnonymizeText(paragraph)});
        // The extra 1 is the line break that split() took away. For "Ann", an empty line and
        // "Bob", the paragraphs start at 0, 4 and 5. Empty ones need no replacement but still move
        // the position on.
        position += paragraph.size() + 1;
    }
    return replacements.isEmpty() ? rtf : ReplaceInRichText(rtf, replacements);
}

TPicture PlaceholderPicture(const QString& reportsFolder)
{
    QFile file(reportsFolder + PlaceholderPictureFile);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QObject::tr("The placeholder picture %1 cannot be read: %2")
                             .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return TPicture::FromBytes(file.readAll());
}

} // namespace

QString AnonymizeText(const QString& text)
{
    // Removing the line breaks joins the lines without a blank between them, so they do not count
    // towards the length.
    const QString trimmed = QString(text).remove(QStringLiteral("\r\n")).trimmed();
    if (trimmed.isEmpty())
        return {};
    if (LooksLikeNumber(trimmed))
        return QLocale().toString(PlaceholderNumber, 'f', 2);
    return PlaceholderOfLength(trimmed.size());
}

TPreparedPage AnonymizedPage(const TPreparedPage& page, const TPicture& placeholder)
{
    // The changes go into this copy; the caller's page keeps its real data.
    TPreparedPage anonymized = page;
    // Charts have no placeholder form, so they are taken off the page altogether.
    std::erase_if(anonymized.Items, [](const TPageItem& item) { return item.As<TChartItem>() != nullptr; });
    for (TTextItem* text : anonymized.All<TTextItem>()) {
        if (text->IsSystemText)
            continue;
        text->Text = AnonymizeText(text->Text);
        // Only a text that had a number gets the placeholder number, so that the item does not
        // keep its real value behind the replaced text.
        text->Number = text->Number ? std::optional(PlaceholderNumber) : std::nullopt;
        text->CopyNumberAt = -1;
    }
    for (TRichTextItem* richText : anonymized.All<TRichTextItem>())
        richText->Rtf = AnonymizedRichText(richText->Rtf);
    for (TBarcodeItem* barcode : anonymized.All<TBarcodeItem>())
        barcode->Text = AnonymizeText(barcode->Text);
    for (TPictureItem* picture : anonymized.All<TPictureItem>())
        picture->Picture = placeholder;
    return anonymized;
}

QImage CropBitmap(const QImage& bitmap, int /*x*/, int /*y*/, int width, int height)
{
    // QImage::copy fills whatever lies outside the source with zero pixels, so the result has the
    // requested size even when the picture is smaller in one direction.
    return bitmap.copy(QRect(0, 0, width, height));
}

void LimitPreviewImageSize(const QString& fileName)
{
    if (!QFile::exists(fileName))
        return;
    QImageReader reader(fileName);
    // The format is taken from the content because the file holds a PNG under any extension.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull() || (image.width() <= PreviewImageLimit && image.height() <= PreviewImageLimit))
        return;
    // A wide picture gets the region turned to 1056 × 816, a tall or square one 816 × 1056. One of
    // 1200 × 300 is over the limit by its width and comes out as 1056 × 816, padded at the bottom.
    const QSize region = image.width() > image.height() ? PreviewImageRegion.transposed() : PreviewImageRegion;
    // QSaveFile replaces the file only at commit(), so a failed write leaves the uncropped picture
    // in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !CropBitmap(image, 0, 0, region.width(), region.height()).save(&file, "PNG")
        || !file.commit())
        throw EFileError(QObject::tr("The picture %1 cannot be written: %2")
                             .arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

bool ExportFirstPageToPng(const QString& fileName, const TPreparedPages& pages)
{
    const QStringList written =
        Export(pages, TExportFormat::Png, {.FileName = fileName, .Pages = TPageRange::Single(1)});
    LimitPreviewImageSize(fileName);
    return !written.isEmpty();
}

void CreateReportPreviewImage(const TPreparedPages& pages, const QString& fileName, bool anonymize,
                              const QString& reportsFolder)
{
    if (pages.Pages.empty())
        throw EError(QObject::tr("The report has no page to show."));
    // Only the first page is ever taken along, and it stays in memory.
    TPreparedPages first{.Title = pages.Title, .Pages = {pages.Pages.front()}, .Outline = {}};
    // The placeholder picture is loaded before the export, so when it is missing the exception
    // comes before anything is written.
    if (anonymize)
        first.Pages.front() = AnonymizedPage(first.Pages.front(), PlaceholderPicture(reportsFolder));
    ExportFirstPageToPng(fileName, first);
}

int CreateReportThumbnail(const checkin::TReportInfo& report, const QString& reportsFolder, const QString& tempFolder,
                          const TRenderPreviewImage& render)
{
    // A report kept in the database has no file for its picture to stand beside.
    const QFileInfo templateFile(report.ReportFile);
    if (!report.IsInFile() || templateFile.fileName().isEmpty())
        return -1;
    // Only the last extension is dropped: "badge.v2.xml" gives "badge.v2.png".
    const QString name = templateFile.completeBaseName() + ".png";

    const QString workingFolder = tempFolder + RandomUpperLetters(10) + "/";
    // Set up before the folders are made, so they are removed after a partial mkpath, an exception
    // from the callback and an early return alike.
    const auto removeWorkingFiles = qScopeGuard([&] { QDir(workingFolder).removeRecursively(); });
    if (!QDir().mkpath(workingFolder + "temp"))
        throw EFileError(QObject::tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(workingFolder)));
    const QString workingFile = workingFolder + "temp/" + name;
    render(workingFile);
    // The callback reports no result; a missing file is how it shows that there was no picture to
    // make.
    if (!QFile::exists(workingFile))
        return -1;
    return ResizeImageFile(workingFile, reportsFolder + name) == ImageSaved ? 1 : -1;
}

} // namespace harbane::reports
