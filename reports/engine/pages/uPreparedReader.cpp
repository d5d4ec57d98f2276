/*
 * Turns the XML of an .fp3 file into prepared pages in one forward pass. Styles and images are
 * collected in lists as they come, and items refer to them by number, so a style or an image has
 * to stand before the first item that uses it. The reader passes itself to fp3::Fields, which
 * calls back one of its operators for each attribute, chosen by the type of the value. Attributes
 * of an element are read before the step to its children. Bad content ends in a failure of the XML
 * reader.
 */
#include "reports/engine/pages/uPreparedFields.h"

#include "common/system/VXFiles.h"
#include "reports/engine/pages/uXml.h"

namespace harbane::reports {
namespace {

class TPreparedReader
{
public:
    TPreparedReader(const QByteArray& bytes, const TLimits& limits)
        : FXml(bytes, "PreparedPages", fp3::Version, limits), FLimits(limits)
    {
    }

    TPreparedPages Read()
    {
        TPreparedPages pages{.Title = FXml.Text("Title")};
        while (FXml.NextChild()) {
            if (FXml.Name() == u"Style") {
                // Its place in the list is its number: the first style read is 0, the second 1.
                // Images are numbered in the same way, on their own.
                FStyles.push_back(std::make_shared<const TItemStyle>(ReadElement<TItemStyle>()));
            } else if (FXml.Name() == u"Image") {
                FPictures.push_back(ReadPicture());
            } else if (FXml.Name() == u"Page") {
                // Tested before the page is read, so a limit of 100 lets the hundredth page in and
                // stops at the start of the next.
                if (pages.PageCount() >= FLimits.MaxPages)
                    FXml.Fail(QObject::tr("There are more pages than the limit of %1.").arg(FLimits.MaxPages));
                pages.Pages.push_back(ReadPage());
            } else if (FXml.Name() == u"OutlineEntry") {
                pages.Outline.push_back(ReadElement<TOutlineEntry>());
            } else {
                FXml.FailUnknownElement();
            }
        }
        return pages;
    }

    // The value that the field already has serves as the fallback, so the defaults of the
    // structures are also the defaults of the file.
    void operator()(const char* name, QString& value) { value = FXml.Text(name, value); }
    void operator()(const char* name, QByteArray& value) { value = QByteArray::fromBase64(FXml.Text(name).toLatin1()); }
    void operator()(const char* name, QColor& value) { value = FXml.Color(name, value); }
    void operator()(const char* name, bool& value) { value = FXml.Flag(name, value); }
    void operator()(const char* name, int& value, int least, int most)
    {
        value = FXml.Integer(name, value, least, most);
    }
    void operator()(const char* name, double& value, double least, double most)
    {
        value = FXml.Number(name, value, least, most);
    }
    // Without the attribute the value stays empty, which keeps "no number" apart from the number
    // 0.
    void operator()(const char* name, std::optional<double>& value)
    {
        if (FXml.Has(name))
            value = FXml.Number(name, 0, -qInf(), qInf());
    }
    void operator()(const char* name, TPicture& picture) { picture = Shared(name, FPictures, picture); }
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    void operator()(const char* name, TEnum& value) { value = FXml.Choice(name, value); }

private:
    template <class T>
    T Shared(const char* name, const std::vector<T>& known, const T& fallback) const
    {
        // With three styles known, the number may be 0 to 2.
        return FXml.Has(name) ? known[FXml.Integer(name, 0, 0, int(known.size()) - 1)] : fallback;
    }

    template <class T>
    T ReadElement()
    {
        T value;
        fp3::Fields(*this, value);
        FXml.EndElement();
        return value;
    }

    TPicture ReadPicture()
    {
        // Decoding here finds a damaged or too large picture while the file is loading, not when a
        // page is painted. The error goes on as a failure of the XML reader, which must not
        // return, as there is no picture to give back.
        const QByteArray bytes = FXml.ReadBytes();
        try {
            return TPicture::FromBytes(bytes, FLimits);
        } catch (const EError& error) {
            FXml.Fail(error.Message());
        }
    }

    TPreparedPage ReadPage()
    {
        const auto margin = [this](const char* name) { return FXml.Number(name, 0, -MaxLength, MaxLength); };
        TPreparedPage page;
        TPaper& paper = page.Paper;
        (*this)("Paper", paper.Code, 0, CustomPaperCode);
        (*this)("PaperWidth", paper.Size.rwidth(), 1, MaxLength);
        (*this)("PaperHeight", paper.Size.rheight(), 1, MaxLength);
        (*this)("Orientation", paper.Orientation);
        (*this)("Color", page.Color);
        // Braces are evaluated from left to right, in the order that QMarginsF takes: left, top,
        // right, bottom.
        page.Margins = {margin("LeftMargin"), margin("TopMargin"), margin("RightMargin"), margin("BottomMargin")};
        while (FXml.NextChild())
            page.Items.push_back(ReadItem());
        // Gives back the spare capacity left from growing, which would add up over many pages.
        page.Items.shrink_to_fit();
        return page;
    }

    TPageItem ReadItem()
    {
        const QRectF bounds(FXml.Number("Left", 0, -fp3::Far, fp3::Far), FXml.Number("Top", 0, -fp3::Far, fp3::Far),
                            FXml.Number("Width", 0, 0, fp3::Far), FXml.Number("Height", 0, 0, fp3::Far));
        // The element's name picks the kind of content, which starts with its defaults; the visit
        // below then fills in the attributes. Both must happen while the reader still stands on
        // the item's own element.
        TPageItem item{bounds, Shared("Style", FStyles, DefaultStyle()), ContentNamed()};
        std::visit([this](auto& content) { fp3::Fields(*this, content); }, item.Content);
        // Runs for items of all kinds, since going on until there is no child is also what closes
        // the item. A child other than a chart's Point is an error.
        while (FXml.NextChild()) {
            auto* chart = item.As<TChartItem>();
            if (!chart || FXml.Name() != u"Point")
                FXml.FailUnknownElement();
            chart->Points.append(ReadElement<TChartPoint>());
        }
        return item;
    }

    template <size_t Index = 0>
    TItemContent ContentNamed() const
    {
        // Tries the names one after the other at compile time, as the index of a variant must be a
        // constant. For "Shape", indexes 0 and 1 do not match and index 2 gives a content that
        // holds a TShapeItem. Past the last name the element is unknown.
        if constexpr (Index == fp3::ItemElements.size())
            FXml.FailUnknownElement();
        else
            return FXml.Name() == QLatin1String(fp3::ItemElements[Index]) ? TItemContent(std::in_place_index<Index>)
                                                                          : ContentNamed<Index + 1>();
    }

    TXmlReader FXml;
    // Only referred to, so the limits must outlive the reader; in FromBytes the reader is gone
    // before the call returns.
    const TLimits& FLimits;
    std::vector<TSharedStyle> FStyles;
    std::vector<TPicture> FPictures;
};

} // namespace

TPreparedPages TPreparedPages::FromBytes(const QByteArray& bytes, const TLimits& limits)
{
    return TPreparedReader(bytes, limits).Read();
}

TPreparedPages TPreparedPages::LoadFromFile(const QString& fileName, const TLimits& limits)
{
    return FromBytes(ReadFileBytes(fileName), limits);
}

} // namespace harbane::reports
