/*
 * Builds the fixed pages that the tests export, print and preview. Lengths are in units of 96 to
 * the inch, and MakeItem joins bounds, style and content for the functions that fill the pages.
 * Tests depend on exact texts, codes and positions, so moving a box or changing a word here can
 * break expectations elsewhere.
 */
#include "tests/reports/engine/output/SamplePages.h"

namespace harbane::reports {
namespace {

// Twice as wide as high, unlike the boxes it is put into, so its proportions matter when it is
// fitted.
TPicture Swatch()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return TPicture::FromImage(image);
}

TFrame Box(TLineStyle style = TLineStyle::Solid)
{
    return {true, true, true, true, Qt::black, 1, style};
}

} // namespace

TPageItem MakeItem(const QRectF& bounds, TItemContent content, const TItemStyle& style)
{
    // The style is copied into a shared object of its own, so the caller's may be a temporary.
    return {bounds, std::make_shared<const TItemStyle>(style), std::move(content)};
}

TPreparedPages SampleBadge()
{
    TPreparedPage label{.Paper = TPaper::Custom({384, 192})};
    // The gap between the Code 128 box, which ends at 278, and the QR code at 290 is needed: a
    // test measures bars along a row up to about 284. The name is set large without wrapping, so
    // that it has to shrink to fit 280 units.
    label.Items = {
        MakeItem({8, 6, 280, 44}, TTextItem{"Zoë Müller-Whitfield"},
                 {.Text = {.Font = {.Size = 26, .Bold = true}, .WordWrap = false, .ShrinkToFit = true}}),
        MakeItem({8, 54, 280, 36}, TTextItem{"Peanuts,Tree nuts,Shellfish,Penicillin,Bee stings,Latex"},
                 {.Text = {.Font = {.Color = Qt::white, .Bold = true}}, .Fill = TFill::Plain(Qt::black)}),
        MakeItem({8, 110, 270, 70}, TBarcodeItem{TBarcodeKind::Code128, SampleScanCode}),
        MakeItem({290, 96, 86, 90}, TBarcodeItem{TBarcodeKind::QRCode, SampleSecurityCode}),
        MakeItem({296, 8, 80, 80}, TPictureItem{Swatch()}),
    };
    // The title also serves as the name of the print job.
    return {"Badge", {label}};
}

TPreparedPages NumberedPages(int count)
{
    TPreparedPages pages{.Title = "Numbers"};
    // Counts from 1 to match page numbers; a count of 0 gives a title without pages. The text
    // starts an inch from the left and top edges.
    for (int number = 1; number <= count; ++number)
        pages.Pages.push_back({.Paper = *TPaper::FromCode(LetterPaperCode),
                               .Items = {MakeItem({96, 96, 300, 20}, TTextItem{QString("Page %1").arg(number)})}});
    return pages;
}

TPreparedPages SampleRoster()
{
    using TRow = std::array<TTextItem, 3>;
    // Cells hold what a table export can stumble over: quotes, a line break, a leading equals
    // sign, markup, a control character that XML 1.0 forbids and text shaped like a spreadsheet
    // escape. The underscore after \x01 also ends the hex escape. Amounts carry a number beside
    // their text, and "007" would lose its zeros if the number were used. The 16 digits are below
    // 2^53, so a double holds them exactly.
    const std::vector<TRow> rowsByPage[] = {
        {{{{"Zoë Müller"}, {"Peanuts, \"all\" nuts\r\nMilk"}, {"$1,234.50", 1234.5}}},
         {{{"Дмитрий Орлов"}, {""}, {"-3", -3}}}},
        {{{{"=1+2"}, {"<b>{\\b &amp;}</b>\x01_x0041_"}, {"2024031012345678", 2024031012345678.0}}},
         {{{"José"}, {"Bee stings, penicillin, latex, shellfish, sesame, soy, wheat and strawberries"}, {"007", 7}}}}};
    const TItemStyle heading{.Text = {.Font = {.Color = Qt::white, .Bold = true}}};
    const TItemStyle amount{.Text = {.HAlign = THAlign::Right}, .Frame = Box()};

    TPreparedPages pages{.Title = "Roster"};
    for (const std::vector<TRow>& rows : rowsByPage) {
        TPreparedPage page{.Paper = *TPaper::FromCode(LetterPaperCode, TOrientation::Landscape)};
        const auto add = [&](const QRectF& bounds, TItemContent content, const TItemStyle& style = {}) {
            page.Items.push_back(MakeItem(bounds, std::move(content), style));
        };
        // The page is not yet in the list, so the count plus one is its number. It is added first
        // although it stands at the foot: the order of items is not the reading order.
        add({600, 740, 60, 20}, TTextItem{QString("Page %1").arg(pages.PageCount() + 1)});
        add({120, 30, 400, 32}, TTextItem{"Roster"}, {.Text = {{.Size = 18}, THAlign::Center}});
        // Comes before the headings, whose white text lies on this bar.
        add({40, 78, 620, 24}, TShapeItem{}, {.Fill = TFill::Plain(Qt::darkBlue)});
        add({42, 82, 200, 18}, TTextItem{"Name"}, heading);
        // One unit higher and two further left than its neighbours and column suggest, so rows and
        // columns do not line up exactly.
        add({248, 81, 200, 18}, TTextItem{"Allergies"}, heading);
        add({500, 82, 160, 18}, TTextItem{"Paid"}, heading);
        for (qreal top = 110; const TRow& row : rows) {
            // The amount is added before the name to its left, so a reader of the table must go by
            // position.
            add({500, top, 160, 36}, row[2], amount);
            add({40, top, 210, 36}, row[0], {.Frame = Box()});
            add({250, top, 200, 36}, row[1], {.Frame = {.Bottom = true}});
            // Equal to the row height, so rows touch: the first is at 110, the second at 146.
            top += 36;
        }
        pages.Pages.push_back(page);
    }
    return pages;
}

TPreparedPages Sampler()
{
    TPreparedPage page{
        .Paper = *TPaper::FromCode(LetterPaperCode), .Margins = {40, 40, 40, 40}, .Color = QColor(0xFFFEF8)};
    const auto add = [&](const QRectF& bounds, TItemContent content, const TItemStyle& style = {}) {
        page.Items.push_back(MakeItem(bounds, std::move(content), style));
    };
    add({40, 40, 736, 40}, TTextItem{"Attention: José & Дмитрий <office>\r\n", 12.5, 3, true},
        {.Text = {{"Calibri", 18, Qt::white, true}, THAlign::Center, TVAlign::Center},
         .Fill = {TFillKind::Gradient, Qt::darkBlue, Qt::darkCyan, TGradientDirection::Horizontal}});

    const QString prose = "Children are handed only to the adults whom their parents have named, and to nobody else.";
    // The index doubles as enum value, so four alignments, three vertical positions in turn and
    // four line styles are covered. Boxes start at 40, 226, 412 and 598, and the last ends at 774,
    // inside the right margin at 776.
    for (int i = 0; i < 4; ++i)
        add({40.0 + i * 186, 96, 176, 84}, TTextItem{prose},
            {.Text = {.HAlign = THAlign(i), .VAlign = TVAlign(i % 3)}, .Frame = Box(TLineStyle(i))});
    // 45 stands for angles that are not a quarter turn. The index moves on inside the call, giving
    // left edges of 40, 140, 240 and 340.
    for (int i = 0; const int rotation : {45, 90, 180, 270})
        add({40.0 + i++ * 100, 196, 90, 90}, TTextItem{"Turned"},
            {.Text = {.Font = {.Underline = true}, .Rotation = rotation}, .Frame = Box(TLineStyle::Double)});
    // The prose is too long for this box at normal size; the next item has the same text and size
    // but may shrink.
    add({440, 196, 160, 36}, TTextItem{prose}, {.Frame = Box()});
    add({616, 196, 160, 36}, TTextItem{prose}, {.Text = {.ShrinkToFit = true}, .Frame = Box()});
    add({440, 250, 160, 36}, TTextItem{"שלום עולם! مرحبا"}, {.Text = {.HAlign = THAlign::Right, .RightToLeft = true}});
    add({616, 250, 160, 36}, TTextItem{"Condensed, fixed pitch"}, {.Text = {{.Name = "Courier New", .Stretch = 60}}});

    for (int i = 0; i < 5; ++i)
        add({40.0 + i * 100, 302, 90, 60}, TShapeItem{TShapeKind(i)}, {.Fill = TFill::Plain(QColor(0xFFE9B0))});
    add({540, 302, 110, 70}, TPictureItem{Swatch()}, {.Frame = Box()});
    add({666, 302, 110, 70}, TPictureItem{Swatch(), false});
    add({40, 390, 300, 70}, TBarcodeItem{TBarcodeKind::Code128, SampleScanCode});
    add({40, 470, 120, 120}, TBarcodeItem{TBarcodeKind::QRCode, SampleSecurityCode, false});

    // RTF ignores bare line breaks, so the literal can be wrapped freely, but a space that starts
    // a continued line is the gap between two words and must stay.
    add({360, 390, 416, 200},
        TRichTextItem{R"({\rtf1{\fonttbl{\f0 Calibri;}}{\colortbl;\red200\green0\blue0;}\qc\b\fs28 Notification\b0\par
\pard\fs22\fi300\qj Dear parents, this is \i italic\i0 , \ul underlined\ulnone  and {\cf1 red}; the rest of the line
 only runs on until it has to be wrapped at the edge.\par
\pard\ls1{\listtext 1.}Sign in\par\ilvl1{\listtext o}At the kiosk\par\ilvl0{\listtext 2.}Keep the ticket\par})"},
        {.Frame = Box()});

    const QList<TChartPoint> points{{"Nursery", 14}, {"Toddlers", 22}, {"Juniors", 37}, {"Youth", 9}};
    add({40, 606, 360, 200}, TChartItem{TChartKind::Bar, false, "By room", points}, {.Frame = Box()});
    add({416, 606, 360, 200}, TChartItem{TChartKind::Pie, true, "Shares", points}, {.Frame = Box()});
    // The negative value makes the axis reach below zero. Adding lists makes a new one, so the
    // other charts keep four points.
    add({40, 820, 736, 196}, TChartItem{TChartKind::Line, true, "Change", points + QList<TChartPoint>{{"Adults", -6}}});
    // Turned is one level below Texts. The last numbers repeat the tops of the rows they lead to,
    // so they must move along with them.
    return {"Sampler", {page}, {{"Texts", 0, 0, 96}, {"Turned", 1, 0, 196}, {"Charts", 0, 0, 606}}};
}

} // namespace harbane::reports
