/*
 * Exercises the formatting commands and the insertion of objects and bands on the fixture
 * documents. ApplyFormat works on the selection, returns how many objects took the change, and
 * leaves the look in a TSampleFormat that InsertObject then gives to new objects. The barcode and
 * printer style tests compare two outputs for the same object: the item DesignItem makes for the
 * workspace and the one PrepareReport prints. References to objects are used across forward edits,
 * but after an undo the objects are looked up by name again.
 */
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uDesignPainter.h"
#include "reports/writer/uInsertion.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

using enum TFormatCommand;

const TDesignLayout Layout{.Grid = 4};

TEST(DesignFormatting, BoldChangesEveryTextThatMayChangeAsOneStep)
{
    TDesignDocument document(DesignFixture());
    auto& field = Named<TTextView>(document, "Field");
    auto& loose = Named<TTextView>(document, "Loose");
    // Set straight on the object and not through the document, so it makes no step and the count
    // below stays at 2 after the one command.
    loose.Restrictions.DontModify = true;
    document.Select({&field, &loose, &Named(document, "Heading")});
    TSampleFormat sample;

    EXPECT_EQ(ApplyFormat(document, Bold, {.Down = true}, sample), 2);
    EXPECT_TRUE(field.Font.Bold);
    EXPECT_FALSE(loose.Font.Bold);
    EXPECT_EQ(document.StepCount(), 2U);

    EXPECT_EQ(ApplyFormat(document, FrameTop, {.Down = true}, sample), 3) << "frames ignore the restrictions";
    EXPECT_TRUE(loose.Frame.Top);
}

TEST(DesignFormatting, ABadSizeOrWidthChangesNothing)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field")});
    TSampleFormat sample;
    // Text that is no number, zero and a negative size are refused alike: the command returns 0
    // and no step is made.
    for (const QString bad : {"", "big", "0", "-3"}) {
        EXPECT_EQ(ApplyFormat(document, FontSize, {.Text = bad}, sample), 0) << bad.toStdString();
        EXPECT_EQ(ApplyFormat(document, FrameWidth, {.Text = bad}, sample), 0) << bad.toStdString();
    }
    EXPECT_EQ(document.StepCount(), 1U);
    EXPECT_EQ(ApplyFormat(document, FontSize, {.Text = "14"}, sample), 1);
    EXPECT_EQ(Named<TTextView>(document, "Field").Font.Size, 14);
}

TEST(DesignFormatting, ColoursAndFontsTakeAStyleAwayAndTheLookBecomesTheSample)
{
    auto report = DesignFixture();
    // The style is in place before the document takes the report, so it belongs to the loaded
    // state and is no step.
    report.Styles.push_back({});
    report.Styles.back().Name = "Shaded";
    static_cast<TTextView*>(report.Find(u"Field"))->Style = "Shaded";
    TDesignDocument document(std::move(report));
    auto& field = Named<TTextView>(document, "Field");
    document.Select({&field});
    TSampleFormat sample;

    // Both commands write into the same sample, so the memo inserted below gets the right
    // alignment of this one and the yellow fill of the next.
    ApplyFormat(document, AlignRight, {}, sample);
    EXPECT_EQ(field.Style, "Shaded") << "an alignment keeps the style";
    ApplyFormat(document, FillColor, {.Color = Qt::yellow}, sample);
    EXPECT_EQ(field.Style, "");
    EXPECT_EQ(field.Fill, TFill::Plain(Qt::yellow));

    const TComponent* added = InsertObject(document, *FindKind(u"Memo"), {{30, 100}, QSizeF(50, 12)}, sample, Layout);
    ASSERT_NE(added, nullptr);
    const auto& text = dynamic_cast<const TTextView&>(*added);
    EXPECT_EQ(text.Fill, TFill::Plain(Qt::yellow));
    EXPECT_EQ(text.HAlign, THAlign::Right);
}

TEST(DesignFormatting, SetToGridKeepsSizesAboveNothing)
{
    TDesignDocument document(DesignFixture());
    auto& field = Named(document, "Field");
    document.SetProperty({&field}, "Width", 1.5);
    document.SetProperty({&field}, "Left", 21.9);
    document.Select({&field});
    TSampleFormat sample;
    // Left 21.9 is 5.475 grid steps and comes down to 5, which is 20. Width 1.5 is less than half
    // a step and would become 0, so it is held at one step, 4. Top 12 and height 20 already fit.
    ApplyFormat(document, SetToGrid, {}, sample, Layout);
    EXPECT_EQ(field.Bounds(), QRectF(20, 12, 4, 20));
}

TEST(DesignInsertion, AnObjectLandsOnTheBandUnderItWithAFreeName)
{
    TDesignDocument document(DesignFixture());
    const TSampleFormat sample;
    TComponent* memo = InsertObject(document, *FindKind(u"Memo"), {{40, 110}, QSizeF(0, 0)}, sample, Layout);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Name, "Memo1");
    EXPECT_EQ(memo->Parent()->Name, "Rows");
    EXPECT_EQ(PaperBounds(*memo), QRectF(QPointF(40, 110), FindKind(u"Memo")->DefaultSize)) << "the size of its kind";
    EXPECT_EQ(document.Selection(), std::vector<TComponent*>{memo});

    // At 280 the point is below Rows, which is 60 high from Top 80, so the page itself becomes the
    // parent.
    EXPECT_EQ(InsertObject(document, *FindKind(u"Memo"), {{40, 280}, QSizeF(10, 10)}, sample, Layout)->Parent()->Name,
              "Page1");
}

TEST(DesignInsertion, ASubreportMarksTheReportModifiedAndIsUndoneWithItsPage)
{
    TDesignDocument document(DesignFixture());
    const QByteArray loaded = FileOf(document);
    const TSampleFormat sample;
    auto* subreport = dynamic_cast<TSubreportView*>(
        InsertObject(document, *FindKind(u"Subreport"), {{40, 110}, QSizeF()}, sample, Layout));
    ASSERT_NE(subreport, nullptr);
    EXPECT_TRUE(document.IsModified());
    // The sub-report brings a page of its own, named with a free number since Page1 is taken, and
    // stores that name as its link.
    EXPECT_EQ(subreport->Page, "Page2");
    EXPECT_EQ(document.Pages().size(), 2U);
    // A single undo has to take away both the object and its page, or the files would differ.
    document.Undo();
    EXPECT_EQ(FileOf(document), loaded);
}

TEST(DesignInsertion, ANewBarcodePrintsTheCodeItShowsAndOneWithoutACodeShowsNone)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field")}); // which needs data
    DeleteSelection(document);
    TComponent* barcode = InsertObject(document, *FindKind(u"Barcode"), {{200, 20}, QSizeF(80, 30)}, {}, Layout);
    ASSERT_NE(barcode, nullptr);
    TStylePool styles;
    const std::optional<TPageItem> item = DesignItem(*barcode, styles);
    const auto* shown = item ? item->As<TBarcodeItem>() : nullptr;
    ASSERT_NE(shown, nullptr);

    // No data is passed, which works here because the one object that reads a data set was deleted
    // above.
    const TPrepareResult result = PrepareReport(document.Report(), {});
    ASSERT_TRUE(result.Succeeded()) << result.ErrorText().toStdString();
    const auto printed = result.Pages.Pages.at(0).All<TBarcodeItem>();
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed.front()->Text, shown->Text);

    struct TCase
    {
        const char* Expression;
        std::optional<QString> Shown;
    };
    // A single quoted literal is shown as its content, with a doubled quote as one: 'O''Brien'
    // gives O'Brien. A sum or a data field is not worked out here and shows SampleBarcode; an
    // expression of blanks gives an item that holds no barcode.
    for (const TCase& each : std::initializer_list<TCase>{{"'A-17'", "A-17"},
                                                          {"'O''Brien'", "O'Brien"},
                                                          {"'A' + 'B'", SampleBarcode.toString()},
                                                          {"<BadgeData.\"SecurityCode\">", SampleBarcode.toString()},
                                                          {"  ", std::nullopt}}) {
        SCOPED_TRACE(each.Expression);
        document.SetProperty({barcode}, "Expression", QString::fromUtf8(each.Expression));
        const TPageItem changed = *DesignItem(*barcode, styles);
        const auto* code = changed.As<TBarcodeItem>();
        EXPECT_EQ(code ? std::optional(code->Text) : std::nullopt, each.Shown);
    }
}

TEST(DesignInsertion, BandsThatComeOnceAreRefusedASecondTime)
{
    TDesignDocument document(DesignFixture());
    EXPECT_EQ(InsertBand(document, TBandType::ReportTitle, Layout), nullptr);
    TBand* footer = InsertBand(document, TBandType::PageFooter, Layout);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->Name, "PageFooter1");
    // Title runs from 18 to 58, Rows from 58 + 4 + 18 = 80 to 140, and the footer follows at 140 +
    // 4 + 18 = 162.
    EXPECT_EQ(footer->Top, 18 + 40 + 4 + 18 + 60 + 4 + 18) << "below the others";
    EXPECT_EQ(InsertBand(document, TBandType::PageFooter, Layout), nullptr);
    EXPECT_NE(InsertBand(document, TBandType::MasterData, Layout), nullptr);
}

TEST(DesignInsertion, AChildBandGoesBetweenItsBandAndTheChildThatBandHad)
{
    TDesignDocument document(DesignFixture());
    auto& title = Named<TBand>(document, "Title");
    // Child links are names. After this call Title points to first; the next puts second in
    // between, giving Title, second, first, so second has to take over the link Title had.
    TBand* first = InsertBand(document, TBandType::Child, Layout, {.ChildOf = &title});
    ASSERT_NE(first, nullptr);
    TBand* second = InsertBand(document, TBandType::Child, Layout, {.ChildOf = &title});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(title.Child, second->Name);
    EXPECT_EQ(second->Child, first->Name);
    EXPECT_EQ(second->Top, 18 + 40 + 4 + 18) << "stacked right below the title";
    // Rows started at 80, where second now lies, so it had to move down to make room.
    EXPECT_LT(first->Top, Named<TBand>(document, "Rows").Top);

    const QString firstName = first->Name;
    document.Undo();
    EXPECT_EQ(Named<TBand>(document, "Title").Child, firstName) << "one step, the link too";
}

TEST(DesignInsertion, AVerticalBandIsAsWideAsTheDefaultSize)
{
    TDesignDocument document(DesignFixture());
    TBand* band = InsertBand(document, TBandType::MasterData, Layout, {.Vertical = true, .Size = 20});
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Vertical);
    EXPECT_EQ(band->Width, 20);
    EXPECT_EQ(document.StepCount(), 2U);
}

/// How the page prints: the first item is the text "Total", the second the line "Rule".
std::vector<TItemStyle> PrintedLooks(const TDesignDocument& document)
{
    const TPrepareResult result = PrepareReport(document.Report(), {});
    // An ASSERT cannot be used in a function that returns a value. After a failure looks stays
    // empty, and at(0) in the callers throws instead of reading past the end.
    EXPECT_TRUE(result.Succeeded()) << result.ErrorText().toStdString();
    std::vector<TItemStyle> looks;
    if (result.Succeeded())
        for (const TPageItem& item : result.Pages.Pages.at(0).Items)
            looks.push_back(*item.Style);
    return looks;
}

TEST(DesignFormatting, EachPrinterStyleSwitchesItsBitAndChangesThePrint)
{
    // The reference look comes from an untouched fixture. Superscript, subscript and the two Cpi
    // cases are measured against it, and so is the font after each style is switched off.
    const TFont plain = PrintedLooks(TDesignDocument(DotMatrixFixture())).at(0).Text.Font;
    struct TCase
    {
        TFormatCommand Command;
        const char* Property;
        std::function<bool(const TTextStyle&)> Printed;
    };
    // Superscript and subscript both shrink the text and differ by its vertical place. The Cpi
    // cases narrow it to 10/12 and 10/15 of the plain Stretch.
    const std::vector<TCase> cases{
        {PrinterBold, "PrinterStyle.Bold", [](const TTextStyle& text) { return text.Font.Bold; }},
        {PrinterItalic, "PrinterStyle.Italic", [](const TTextStyle& text) { return text.Font.Italic; }},
        {PrinterUnderline, "PrinterStyle.Underline", [](const TTextStyle& text) { return text.Font.Underline; }},
        {PrinterSuperScript, "PrinterStyle.SuperScript",
         [&](const TTextStyle& text) { return text.Font.Size < plain.Size && text.VAlign == TVAlign::Top; }},
        {PrinterSubScript, "PrinterStyle.SubScript",
         [&](const TTextStyle& text) { return text.Font.Size < plain.Size && text.VAlign == TVAlign::Bottom; }},
        {PrinterCondensed, "PrinterStyle.Condensed", [&](const TTextStyle& text) { return text.Font.Stretch < 70; }},
        {PrinterWide, "PrinterStyle.Wide", [&](const TTextStyle& text) { return text.Font.Stretch > 2 * 110; }},
        {Printer12Cpi, "PrinterStyle.Cpi12",
         [&](const TTextStyle& text) { return text.Font.Stretch == plain.Stretch * 10 / 12; }},
        {Printer15Cpi, "PrinterStyle.Cpi15",
         [&](const TTextStyle& text) { return text.Font.Stretch == plain.Stretch * 10 / 15; }},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Property);
        EXPECT_EQ(PrinterStyleProperty(each.Command), each.Property);
        // A fresh document per case keeps the styles from adding up, which would upset the exact
        // Cpi values.
        TDesignDocument document(DotMatrixFixture());
        auto& total = Named(document, "Total");
        document.Select({&total});
        TSampleFormat sample;

        ASSERT_EQ(ApplyFormat(document, each.Command, {.Down = true}, sample), 1);
        EXPECT_TRUE(total.Property(each.Property).toBool());
        EXPECT_EQ(document.StepCount(), 2U);
        EXPECT_TRUE(each.Printed(PrintedLooks(document).at(0).Text));
        TStylePool styles;
        EXPECT_TRUE(each.Printed(DesignItem(total, styles)->Style->Text)) << "the workspace shows it too";

        ASSERT_EQ(ApplyFormat(document, each.Command, {.Down = false}, sample), 1);
        EXPECT_FALSE(total.Property(each.Property).toBool());
        // With the bit off again the whole font must equal the plain one, not just the attribute
        // the case tests.
        EXPECT_EQ(PrintedLooks(document).at(0).Text.Font, plain);
        // The undone step is the switching off, so the bit is on again.
        document.Undo();
        EXPECT_TRUE(Named(document, "Total").Property(each.Property).toBool());
    }
}

TEST(DesignFormatting, PrinterStylesReachLinesAndPagesButNoOtherKind)
{
    TDesignDocument document(DotMatrixFixture());
    TSampleFormat sample;
    document.Select({&Named(document, "Rule")});
    ASSERT_EQ(ApplyFormat(document, PrinterBold, {.Down = true}, sample), 1);
    EXPECT_EQ(PrintedLooks(document).at(1).Frame.Width, 2) << "a bold line is thicker";
    EXPECT_FALSE(PrintedLooks(document).at(0).Text.Font.Bold);

    // The page's style is that of everything on it.
    document.Select({&Named(document, "Sheet")});
    ASSERT_EQ(ApplyFormat(document, PrinterItalic, {.Down = true}, sample), 1);
    EXPECT_TRUE(PrintedLooks(document).at(0).Text.Font.Italic);

    auto& total = Named(document, "Total");
    total.Restrictions.DontModify = true;
    document.Select({&total});
    // Unlike the frame commands, printer styles respect DontModify, so nothing is counted.
    EXPECT_EQ(ApplyFormat(document, PrinterWide, {.Down = true}, sample), 0);
    EXPECT_FALSE(total.Property("PrinterStyle.Wide").toBool());

    TDesignDocument plain(DesignFixture());
    plain.Select({&Named(plain, "Field"), &Named(plain, "Page1")});
    // An ordinary memo and an ordinary page take no printer style, so the command finds nothing to
    // change and makes no step.
    EXPECT_EQ(ApplyFormat(plain, PrinterBold, {.Down = true}, sample), 0);
    EXPECT_EQ(plain.StepCount(), 1U);
}

} // namespace
} // namespace harbane::reports::test
