#pragma once

#include "reports/engine/pages/uPreparedPages.h"

/// The attributes of the .fp3 file, listed once for reading and for writing. `field` is called with an attribute's
/// name and its value, and for a number with the least and the most that it may be.
namespace harbane::reports::fp3 {

inline constexpr int Version = 1;
/// A band that cannot be split may hang far over the edge of its page.
inline constexpr qreal Far = 1e7;

template <class T, class TPlain>
concept Is = std::same_as<std::remove_const_t<T>, TPlain>;

void Fields(auto& field, Is<TItemStyle> auto& style)
{
    auto& [text, frame, fill] = style;
    field("Font", text.Font.Name);
    field("FontSize", text.Font.Size, 0, 10'000);
    field("FontColor", text.Font.Color);
    field("Bold", text.Font.Bold);
    field("Italic", text.Font.Italic);
    field("Underline", text.Font.Underline);
    field("StrikeOut", text.Font.StrikeOut);
    field("Stretch", text.Font.Stretch, 1, 1000);
    field("HAlign", text.HAlign);
    field("VAlign", text.VAlign);
    field("Rotation", text.Rotation, 0, 359);
    field("RightToLeft", text.RightToLeft);
    field("WordWrap", text.WordWrap);
    field("ShrinkToFit", text.ShrinkToFit);
    field("GapX", text.GapX, -MaxLength, MaxLength);
    field("GapY", text.GapY, -MaxLength, MaxLength);
    field("FrameLeft", frame.Left);
    field("FrameTop", frame.Top);
    field("FrameRight", frame.Right);
    field("FrameBottom", frame.Bottom);
    field("FrameColor", frame.Color);
    field("FrameWidth", frame.Width, 0, MaxLength);
    field("FrameStyle", frame.Style);
    field("Fill", fill.Kind);
    field("FillColor", fill.Color);
    field("FillEndColor", fill.EndColor);
    field("FillDirection", fill.Direction);
}

void Fields(auto& field, Is<TTextItem> auto& text)
{
    field("Text", text.Text);
    field("Number", text.Number);
    field("CopyNumberAt", text.CopyNumberAt, -1, std::numeric_limits<int>::max());
    field("System", text.IsSystemText);
}

void Fields(auto& field, Is<TPictureItem> auto& picture)
{
    field("Image", picture.Picture);
    field("KeepAspectRatio", picture.KeepAspectRatio);
}

void Fields(auto& field, Is<TShapeItem> auto& shape)
{
    field("Kind", shape.Kind);
    field("Radius", shape.Radius, 0, MaxLength);
}

void Fields(auto& field, Is<TBarcodeItem> auto& barcode)
{
    field("Kind", barcode.Kind);
    field("Text", barcode.Text);
    field("ShowText", barcode.ShowText);
}

void Fields(auto& field, Is<TRichTextItem> auto& richText)
{
    field("Rtf", richText.Rtf);
}

void Fields(auto& field, Is<TChartItem> auto& chart)
{
    field("Kind", chart.Kind);
    field("ShowLegend", chart.ShowLegend);
    field("Title", chart.Title);
}

void Fields(auto& field, Is<TChartPoint> auto& point)
{
    field("Label", point.Label);
    field("Value", point.Value, -qInf(), qInf());
}

void Fields(auto& field, Is<TOutlineEntry> auto& entry)
{
    field("Text", entry.Text);
    field("Level", entry.Level, 0, 100'000);
    field("PageIndex", entry.PageIndex, 0, std::numeric_limits<int>::max());
    field("Top", entry.Top, -Far, Far);
}

/// In the order of TItemContent.
inline constexpr std::array ItemElements{"Text", "Picture", "Shape", "Barcode", "RichText", "Chart"};
static_assert(ItemElements.size() == std::variant_size_v<TItemContent>);

} // namespace harbane::reports::fp3
