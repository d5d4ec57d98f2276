/*
 * Writes prepared pages as the XML of an .fp3 file, storing equal styles and equal pictures once.
 * Before each page it writes the styles and images that the page is the first to use, then the
 * page itself, whose items name them by number. The numbers count from 0 in the order of writing,
 * which is how the reader counts them again. The writer passes itself to fp3::Fields, the same
 * list of attributes that the reader goes through, so a field added there is both written and
 * read.
 */
#include "reports/engine/pages/uPreparedFields.h"

#include "common/system/VXFiles.h"
#include "reports/engine/pages/uXml.h"

#include <QHash>

namespace harbane::reports {
namespace {

class TPreparedWriter
{
public:
    QByteArray Write(const TPreparedPages& pages)
    {
        FXml.Text("Title", pages.Title);
        for (const TPreparedPage& page : pages.Pages) {
            for (const TPageItem& item : page.Items)
                WriteShared(item);
            WritePage(page);
        }
        for (const TOutlineEntry& entry : pages.Outline)
            WriteElement("OutlineEntry", entry);
        return FXml.Finish();
    }

    void operator()(const char* name, const QString& value) { FXml.Text(name, value); }
    void operator()(const char* name, const QByteArray& value)
    {
        FXml.Text(name, QString::fromLatin1(value.toBase64()));
    }
    // An invalid colour has no attribute, so a page of bare paper comes back with its default, an
    // invalid colour.
    void operator()(const char* name, const QColor& value)
    {
        if (value.isValid())
            FXml.Color(name, value);
    }
    void operator()(const char* name, bool value) { FXml.Flag(name, value); }
    // Integers come this way too, and a double holds each int exactly. The range matters for
    // reading only. NaN lies in no range and goes out as 0.
    void operator()(const char* name, double value, double, double) { FXml.Number(name, qIsNaN(value) ? 0 : value); }
    // Neither an empty value nor NaN is written, and both are read back as empty.
    void operator()(const char* name, const std::optional<double>& value)
    {
        if (value && !qIsNaN(*value))
            FXml.Number(name, *value);
    }
    // The picture must have been through WriteShared: a lookup that finds nothing gives 0, which
    // is the number of the first image.
    void operator()(const char* name, const TPicture& picture)
    {
        if (!picture.IsEmpty())
            FXml.Number(name, FPictures.value(picture.Bytes()));
    }
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    void operator()(const char* name, TEnum value) { FXml.Choice(name, value); }

private:
    void WriteElement(const char* name, const auto& value)
    {
        FXml.StartElement(name);
        fp3::Fields(*this, value);
        FXml.EndElement();
    }

    /// Styles and pictures are written before the first page that uses them, and known by their order.
    void WriteShared(const TPageItem& item)
    {
        // Styles are known by their address, so this rests on the pool giving one object for equal
        // styles and keeping it alive until the writing ends.
        if (const TSharedStyle style = FPool.Share(*item.Style); !FStyles.contains(style.get())) {
            // The size before the insertion is the number: 0 for the first style, 1 for the
            // second.
            FStyles.insert(style.get(), int(FStyles.size()));
            WriteElement("Style", *style);
        }
        const auto* picture = item.As<TPictureItem>();
        // The bytes are the key, so a logo loaded separately for each page is still written once.
        if (picture && !picture->Picture.IsEmpty() && !FPictures.contains(picture->Picture.Bytes())) {
            FPictures.insert(picture->Picture.Bytes(), int(FPictures.size()));
            FXml.StartElement("Image");
            FXml.WriteBytes(picture->Picture.Bytes());
            FXml.EndElement();
        }
    }

    void WritePage(const TPreparedPage& page)
    {
        FXml.StartElement("Page");
        FXml.Number("Paper", page.Paper.Code);
        FXml.Number("PaperWidth", page.Paper.Size.width());
        FXml.Number("PaperHeight", page.Paper.Size.height());
        FXml.Choice("Orientation", page.Paper.Orientation);
        FXml.Number("LeftMargin", page.Margins.left());
        FXml.Number("TopMargin", page.Margins.top());
        FXml.Number("RightMargin", page.Margins.right());
        FXml.Number("BottomMargin", page.Margins.bottom());
        (*this)("Color", page.Color);
        for (const TPageItem& item : page.Items)
            WriteItem(item);
        FXml.EndElement();
    }

    void WriteItem(const TPageItem& item)
    {
        // The names stand in the order of the variant's types, so the index of the content is also
        // that of its name.
        FXml.StartElement(fp3::ItemElements.at(item.Content.index()));
        FXml.Number("Left", item.Bounds.left());
        FXml.Number("Top", item.Bounds.top());
        FXml.Number("Width", item.Bounds.width());
        FXml.Number("Height", item.Bounds.height());
        FXml.Number("Style", FStyles.value(FPool.Share(*item.Style).get()));
        std::visit([this](const auto& content) { fp3::Fields(*this, content); }, item.Content);
        // The points are not among the chart's fields. They are child elements and have to follow
        // all attributes of the item.
        if (const auto* chart = item.As<TChartItem>())
            for (const TChartPoint& point : chart->Points)
                WriteElement("Point", point);
        FXml.EndElement();
    }

    TXmlWriter FXml{"PreparedPages", fp3::Version};
    TStylePool FPool;
    QHash<const TItemStyle*, int> FStyles;
    QHash<QByteArray, int> FPictures;
};

} // namespace

QByteArray TPreparedPages::ToBytes() const
{
    return TPreparedWriter().Write(*this);
}

void TPreparedPages::SaveToFile(const QString& fileName) const
{
    // The whole content is built before the file is touched, so a failure while building it leaves
    // an existing file as it was.
    WriteFileAtomically(fileName, ToBytes(), TFileAccess::Ordinary);
}

} // namespace harbane::reports
