/*
 * Checks how text is measured, wrapped, shrunk, elided, split and painted, for plain and for rich
 * text. A fixed pitch font turns box sizes into counts of characters and lines, so expected breaks
 * can be worked out by hand. The recurring rule is that text never vanishes silently: it fits,
 * ends in an ellipsis or is handed back as the rest.
 */
#include "common/text/VXRtf.h"
#include "reports/engine/pages/uPagePainter.h"
#include "reports/engine/pages/uRichText.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/Test.h"

#include <QTextCursor>
#include <QTextDocument>

namespace harbane::reports {
namespace {

/// Every character of this font is 8 units wide at 10 points, and a line a little over 15 high.
TTextStyle FixedPitch()
{
    return {.Font = {.Name = "Liberation Mono"}, .GapX = 0, .GapY = 0};
}

QSizeF Cells(int columns, int lines)
{
    // Ten columns and two lines give 81 by 30.4 units. The extra unit absorbs rounding and must
    // stay below a character's width, or an eleventh would fit.
    return {columns * 8.0 + 1, lines * 15.2};
}

QString Shown(const TFittedText& fitted)
{
    QStringList lines;
    for (const TTextLine& line : fitted.Lines)
        lines.append(line.Text);
    return lines.join(u'|');
}

QRect InkOf(const QImage& image)
{
    // Starts as a null rectangle, which uniting replaces with the first dark dot; an image without
    // ink returns it unchanged.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(TextFitting, NothingIsCutOffUnseen)
{
    // Boxes are ten characters wide. A line may break after a comma between words but not inside a
    // number, and a word is broken only if it is longer than a line. The ellipsis takes a place of
    // its own, so the ten letters of Strawberry lose one. A height of no lines still shows one,
    // and without wrapping each paragraph is elided by itself.
    const struct
    {
        QString Text;
        int Lines;
        bool Wrap;
        QString Shown;
    } cases[] = {
        {"one two three", 2, true, "one two|three"},
        {"Peanuts,Eggs,Milk", 2, true, "Peanuts,|Eggs,Milk"},
        {"a 1,234,567", 2, true, "a|1,234,567"},
        {"Abcdefghijklm", 2, true, "Abcdefghij|klm"},
        {"a\r\n\r\nb\r\n", 3, true, "a||b"},
        {"Peanuts Shellfish", 1, true, "Peanuts…"},
        {"Strawberry Milk", 1, true, "Strawberr…"},
        {"Eggs\nMilk", 0, true, "Eggs…"},
        {"Peanuts Shellfish\nMilk", 2, false, "Peanuts S…|Milk"},
    };
    TTextMeasurer measurer;
    for (const auto& test : cases) {
        TTextStyle style = FixedPitch();
        style.WordWrap = test.Wrap;
        const TFittedText fitted = measurer.Fit(test.Text, style, Cells(10, test.Lines));
        EXPECT_EQ(Shown(fitted), test.Shown);
        EXPECT_EQ(fitted.Elided, test.Shown.contains(u'…')) << test.Text.toStdString();
    }
}

TEST(TextFitting, ShrinksBeforeItBreaksAWordAndElidesOnlyAtTheSmallestSize)
{
    TTextMeasurer measurer;
    TTextStyle style = FixedPitch();
    style.ShrinkToFit = true;

    const TFittedText name = measurer.Fit("Christophers", style, Cells(10, 2));
    EXPECT_EQ(Shown(name), "Christophers");
    // Twelve letters need 96 units at 10 points, but the box has 81. At 8 points they need 12 *
    // 6.4 = 76.8, while 9 points would take 86.4. The free second line is not used to break the
    // word.
    EXPECT_EQ(name.FontSize, 8);

    const TFittedText flood = measurer.Fit(QString("nuts ").repeated(50), style, Cells(10, 2));
    EXPECT_EQ(flood.FontSize, SmallestFontSize);
    EXPECT_TRUE(flood.Elided);
}

TEST(TextFitting, AGrownBoxShowsEverythingAndSplittingLosesNothing)
{
    TTextMeasurer measurer;
    const QString text = QString("Zoë Дмитрий walks home.\n").repeated(12).trimmed();
    TTextStyle style;
    // The order matters: the loop leaves the rotation at 0, which the splits below use.
    for (const int rotation : {90, 0}) {
        style.Rotation = rotation;
        const qreal height = measurer.NeededHeight(text, style, 200);
        EXPECT_FALSE(measurer.Fit(text, style, {200, height}).Elided);
        // One unit less is too little, so the needed height has no slack to speak of.
        EXPECT_TRUE(measurer.Fit(text, style, {200, height - 1}).Elided);
    }

    const TTextSplit split = measurer.Split(text, style, {90, 80});
    EXPECT_FALSE(split.Head.isEmpty());
    EXPECT_FALSE(measurer.Fit(split.Head, style, {90, 80}).Elided);
    // Blanks and line breaks at the split must stay in one of the parts, or joining them would not
    // give the text back.
    EXPECT_EQ(split.Head + split.Rest, text);
    // No line fits into a height of 5, so everything is left for the next box.
    EXPECT_EQ(measurer.Split(text, style, {90, 5}).Rest, text);
}

TEST(TextPainting, IsAsWideAsMeasuredAtEveryResolution)
{
    const QString text = "HAVE To fit Whitfield ЖЖ H";
    const TItemStyle style{.Text = {.Font = {.Name = "Carlito", .Size = 9}}};
    const TPreparedPage page{.Paper = TPaper::Custom({300, 30}),
                             .Items = {MakeItem({0, 0, 300, 30}, TTextItem{text}, style)}};
    const qreal measured = TTextMeasurer().Width(text, style.Text.Font);
    for (const int dotsPerInch : {96, 203, 600}) {
        // Turns dots back into units, so one expectation serves all resolutions.
        const qreal painted = InkOf(TPagePainter().RenderPage(page, dotsPerInch)).width() * UnitsPerInch / dotsPerInch;
        // Ink is a little narrower than the measured width, which includes the space beside the
        // first and last letter; 2 units allow for that.
        EXPECT_NEAR(painted, measured - 2, 1.5) << dotsPerInch;
    }
}

TEST(RichText, AValueIsOnlyDataAndKeepsTheLookOfItsPlace)
{
    const QByteArray rtf = R"({\rtf1 Dear {\b [Name]},\par [X]})";
    ASSERT_EQ(PlainTextOf(rtf), "Dear [Name],\n[X]");

    // Position and length count in the plain text before any replacement: [Name] is at 5, and [X]
    // at 5 + 6 + 2 = 13. Braces and backslashes in a value must come out as text, and its line
    // break as a single one.
    const QByteArray filled = ReplaceInRichText(rtf, {{5, 6, R"(Zoë }{\par <b>)"}, {13, 3, "a\r\nb"}});
    EXPECT_EQ(PlainTextOf(filled), "Dear Zoë }{\\par <b>,\na\nb");
    QTextDocument document;
    ReadRtf(filled, document);
    EXPECT_EQ(document.find("Zoë").charFormat().fontWeight(), QFont::Bold);
}

TEST(RichText, SplitsBetweenLinesAndGoesOnCounting)
{
    QByteArray rtf = R"({\rtf1\fs20\qc Rules\par\pard\ls1 )";
    // Every item carries the same "1.", so the 3 and 4 expected later can only come from counting.
    for (const char* rule : {"one", "two", "three", "four"})
        rtf += QByteArray(R"({\listtext 1.})") + rule + "\\par ";
    const qreal line = RichTextHeight(rtf, 200) / 5;

    // Three and a half lines hold three whole ones: the heading and two rules.
    const TRichTextSplit split = SplitRichText(rtf, {200, 3.5 * line});
    EXPECT_EQ(PlainTextOf(split.Head), "Rules\none\ntwo");
    EXPECT_EQ(PlainTextOf(split.Rest), "3. three\n4. four");
    // Centring belonged to the heading, which stayed in the first part.
    EXPECT_FALSE(split.Rest.contains("\\qc"));
    EXPECT_TRUE(SplitRichText(rtf, {200, 5 * line}).Rest.isEmpty());
    EXPECT_TRUE(SplitRichText(rtf, {200, line / 2}).Head.isEmpty());
}

} // namespace
} // namespace harbane::reports
