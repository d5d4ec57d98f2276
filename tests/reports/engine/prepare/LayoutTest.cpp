/*
 * Checks where bands and their contents land on the prepared pages. Most layouts are rows of a
 * table: a report is prepared, its texts are joined page by page and compared with the expected
 * string, and the items must lie on the paper. The other tests look at positions, growing and
 * splitting, styles, variables and field contents in more detail. Nearly everything rests on one
 * measure: a small page is 100 high and a band from the helper 20, so five bands fill a page and
 * the sixth starts the next.
 */
#include "reports/engine/pages/uRichText.h"
#include "reports/engine/pages/uTextMeasurer.h"
#include "tests/reports/engine/prepare/Reports.h"

namespace harbane::reports::test {
namespace {

using testing::ElementsAre;

// Five rows, exactly one full page. It must stay above Cases, which copies it while the constants
// of this file are initialised in their order.
const QString KidRows = Band("MasterData", "[Kids.\"Name\"]", "DataSet='Kids'");

QString ByRoom(const QString& attributes = {})
{
    // The condition changes once in the rows of Kids, between Ben and Cy, so this makes the two
    // groups A and B. The attributes go into the tag unescaped.
    return Band("GroupHeader", "[Kids.\"Room\"]:", "Condition='Kids.\"Room\"' " + attributes);
}

QString NumberedLines(int count, const QString& separator = "\n")
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines.append(QString::number(line));
    return lines.join(separator);
}

void ExpectAllOnThePaper(const TPreparedPages& pages)
{
    // The paper is widened by one unit on each side, so rounding in the measured heights doesn't
    // fail the test.
    for (const TPreparedPage& page : pages.Pages)
        for (const TPageItem& item : page.Items)
            EXPECT_TRUE(QRectF({}, page.Size()).adjusted(-1, -1, 1, 1).contains(item.Bounds)) << item.Bounds.bottom();
}

struct TCase
{
    const char* Name;
    QString Content;
    // One string for each page, its texts parted by "|" in the order of the page's items. With two
    // columns, for example, the column header and footer take 40 of the 100 units, which leaves
    // three rows a column; six rows fill the first page and the seventh goes to the second.
    QStringList Pages;
};

class BandOrder : public testing::TestWithParam<TCase>
{
};

TEST_P(BandOrder, PagesHoldTheseTexts)
{
    const TPreparedPages pages = Prepared(GetParam().Content);
    // Comparing one joined string also catches a wrong number of pages, and a failure shows the
    // whole layout.
    EXPECT_EQ(TextsOf(pages).join(" / "), GetParam().Pages.join(" / "));
    ExpectAllOnThePaper(pages);
}

// Most expectations follow from heights and fees. T, A:, Ann and Ben take 80 units; B: alone would
// still fit, but not together with Cy, so both move on. Where page header and footer take 40,
// three rows fit: the first footer totals 1 + 2 + 4 = 7, the second 8 + 16 = 24, while the summary
// has 31 for the whole report. Group B shares 4 + 8 + 16 = 28, hence "4/28". In "1/1 3/3" the
// plain numbers restart with the second template page, and those with # count through the report.
const TCase Cases[] = {
    {"NoEmptyPageAfterAFullOne", SmallPage(KidRows), {"Ann|Ben|Cy|Di|Ed"}},
    {"OnePageForEachRow",
     SmallPage(Band("MasterData", "[Kids.\"Name\"]", "DataSet='Kids' StartNewPage='true'")),
     {"Ann", "Ben", "Cy", "Di", "Ed"}},
    {"DetailWithoutARowIsEmptyNotThePreviousPersons",
     SmallPage(Band("MasterData", "[Kids.\"Name\"]=[pets.\"NAME\"]", "DataSet='kids'")),
     {"Ann=Rex|Ben=|Cy=Tom|Di=|Ed="}},
    {"DetailHeaderAndFooterOnlyAroundRows",
     SmallPage(KidRows + Band("Header", "(") + Band("DetailData", "[Line].[Line#]", "DataSet='Pets'")
               + Band("Footer", "[Sum(<Pets.\"Legs\">)])")),
     {"Ann|(|1.1|2.2|6)", "Ben|Cy|(|1.3|3)", "Di|Ed"}},
    {"GroupHeaderIsNotLeftAtTheFoot",
     SmallPage(Band("ReportTitle", "T") + ByRoom() + KidRows),
     {"T|A:|Ann|Ben", "B:|Cy|Di|Ed"}},
    {"GroupHeaderIsRepeated", SmallPage(ByRoom("RepeatOnEachPage='true'") + KidRows), {"A:|Ann|Ben|B:|Cy", "B:|Di|Ed"}},
    {"FirstGroupStaysWithTheTitle",
     SmallPage(Band("ReportTitle", "T") + ByRoom("StartNewPage='true'") + KidRows),
     {"T|A:|Ann|Ben", "B:|Cy|Di|Ed"}},
    {"NestedGroupsBreakWithTheOuterOne",
     SmallPage(ByRoom() + Band("GroupHeader", "-", "Visible='false' Condition='&lt;Kids.\"Fee\"> > 5'")
               + Band("MasterData", "", "Visible='false' DataSet='Kids'") + Band("GroupFooter", "[Count()]")
               + Band("GroupFooter", "[Kids.\"Name\"] [Avg(<Kids.\"ID\">)]")),
     {"A:|2|Ben 1.5|B:|1", "2|Ed 4"}},
    {"HeadersShowTotalsAndRowsTheirShare",
     SmallPage(Band("GroupHeader", "[Max(<Kids.\"Fee\">)]:", "Condition='Kids.\"Room\"'")
               + Band("MasterData", "[Kids.\"Fee\"]/[Sum(<Kids.\"Fee\">)]", "DataSet='Kids'")),
     {"2:|1/3|2/3|16:|4/28", "8/28|16/28"}},
    {"PageBandsSeeTheirOwnRowsAndTotals",
     SmallPage(Band("PageHeader", "[Kids.\"Name\"] of [Count()]") + KidRows
               + Band("PageFooter", "[Kids.\"Name\"] [Sum(<Kids.\"Fee\">)]")
               + Band("ReportSummary", "[Kids.\"Name\"] [Sum(<Kids.\"Fee\">)]")),
     {"Ann of 5|Ann|Ben|Cy|Cy 7", "Di of 5|Di|Ed|Ann 31|Ann 24"}},
    {"PageNumbersAreThoseOfWhereABandLands",
     SmallPage(Band("MasterData", "[Page]/[TotalPages]", "RowCount='6'"))
         + SmallPage(Band("MasterData", "[Page]/[TotalPages] [Page#]/[TotalPages#]")),
     {"1/2|1/2|1/2|1/2|1/2", "2/2", "1/1 3/3"}},
    {"TitlePageBandsAndSummaryPrintWithoutRows",
     SmallPage(Band("PageHeader", "H") + Band("ReportTitle", "T") + Band("Header", "no")
               + Band("MasterData", "no", "RowCount='0'") + Band("ReportSummary", "S[Count()]")
               + Band("PageFooter", "F")),
     {"H|T|S0|F"}},
    {"ColumnsFillInTurn",
     SmallPage(Band("ColumnHeader", "H") + Band("MasterData", "[Line]", "RowCount='7'")
                   + Band("ColumnFooter", "=[Count()]") + Band("ReportSummary", "S"),
               "Columns='2'"),
     {"H|1|2|3|=3|H|4|5|6|=3", "H|7|=1|S"}},
    {"OverlayAndLooseObjectsAreOnEveryPage",
     SmallPage("<Memo Width='9' Height='9' Text='L[Page]'/>" + Band("Overlay", "O")
               + Band("MasterData", "[Line]", "RowCount='6'")),
     {"O|L1|1|2|3|4|5", "O|L2|6"}},
    {"ChildStaysWithItsBand",
     SmallPage(Band("MasterData", "[Line]", "RowCount='3' Child='C'") + Band("Child", "c", "Name='C'")),
     {"1|c|2|c", "3|c"}},
    {"ChildStaysWithItsBandInASubreport",
     SmallPage("<MasterData><Subreport Page='Sub'/></MasterData>")
         + SmallPage(Band("MasterData", "[Line]", "RowCount='3' Child='C'") + Band("Child", "c", "Name='C'"),
                     "Name='Sub'"),
     {"1|c|2|c", "3|c"}},
    {"ChildThatStartsAPageLeavesItsBandBehind",
     SmallPage(Band("MasterData", "[Line]", "RowCount='2' Child='C'")
               + Band("Child", "c", "Name='C' StartNewPage='true'")),
     {"1", "c|2", "c"}},
    {"SubreportFollowsItsMasterRowAndCountsInItsTotals",
     SmallPage("<MasterData DataSet='Kids'><Subreport Page='Sub' Width='90'/></MasterData>"
               + Band("ReportSummary", "[Sum(<Pets.\"Legs\">, Pet)]"))
         + SmallPage(Band("MasterData", "[Pets.\"Name\"]", "Name='Pet' DataSet='Pets'"), "Name='Sub'"),
     {"Rex|Tweety|Tom|9"}},
    {"LongSubreportBreaksBetweenRowsAndNotAfterAHeader",
     SmallPage(Band("ReportTitle", "T")
               + "<MasterData Height='40'><Subreport Page='Sub' Width='90' Height='20'/>"
                 "<Memo Top='20' Width='90' Height='20' Text='end [Page]'/></MasterData>")
         + SmallPage(ByRoom() + KidRows, "Name='Sub'"),
     {"T|A:|Ann|Ben", "B:|Cy|Di|Ed|end 2"}},
    {"LooseSubreportContinues",
     SmallPage("<Subreport Top='50' Page='Sub' Width='90' Height='20'/>") + SmallPage(KidRows, "Name='Sub'"),
     {"|Ann|Ben", "Cy|Di", "Ed"}},
    {"VerticalBandsContinueToTheRight",
     SmallPage("<Header Vertical='true' Width='50' RepeatOnEachPage='true'/>"
               "<MasterData Name='V' Vertical='true' Left='60' Width='50' DataSet='Kids'/>"
               "<Footer Vertical='true' Left='120' Width='50'/>"
               "<PageHeader Height='20'><Memo Width='200' Height='20' Text='p[Page]'/></PageHeader>"
               "<MasterData Height='20' RowCount='1'><Memo Width='50' Height='20' Text='H'/>"
               "<Memo Left='60' Width='50' Height='20' DataSet='Kids' DataField='Name'/>"
               "<Memo Left='120' Width='50' Height='20' Text='[Count(V)]'/></MasterData>"),
     {"p1|H|Ann|Ben|Cy", "p2|H|Di|Ed|5"}},
};

INSTANTIATE_TEST_SUITE_P(Layout, BandOrder, testing::ValuesIn(Cases), [](const auto& info) { return info.param.Name; });

TEST(Layout, AGrowingTextPushesDownOnlyWhatIsUnderItOrOnOneLineWithThat)
{
    // The line breaks are written as &#10; because an XML parser turns a plain line break in an
    // attribute into a space.
    const TPreparedPages pages = Prepared(SmallPage(
        "<MasterData Height='45' Grow='true'><Memo Width='50' Height='20' Grow='WithText' Text='1&#10;2&#10;3'/>"
        "<Memo Left='50' Width='50' Height='20' Grow='WithBand' Text='frame'/>"
        "<Memo Top='20' Width='50' Height='20' Text='under'/><Memo Left='100' Top='20' Width='50' Height='9' "
        "Text='line'/>"
        "<Memo Left='150' Top='25' Width='50' Height='9' Text='aside'/></MasterData>"
        + Band("ReportSummary", "next")));
    const auto bounds = [&](const char* text) { return ItemWith(pages.Pages.at(0), text).Bounds; };

    const qreal grown = bounds("1\n2\n3").bottom();
    // The text has to outgrow the whole band of 45, not just its own 20, for the positions below
    // to prove anything.
    EXPECT_GT(grown, 45);
    EXPECT_DOUBLE_EQ(bounds("under").top(), grown);
    // This text isn't under the growing one, but it has the same top, 20, as "under" and moves
    // with it to keep the line straight. "aside" starts at 25, belongs to neither and stays.
    EXPECT_DOUBLE_EQ(bounds("line").top(), grown);
    EXPECT_DOUBLE_EQ(bounds("aside").top(), 25);
    // The band grows by as much as its text: 45 + (grown - 20) = grown + 25, and the next band
    // starts there.
    EXPECT_DOUBLE_EQ(bounds("next").top(), grown + 25);
    // Growing with the band means reaching down to its new bottom, not adding the same amount: 20
    // + (grown - 20) would end at grown.
    EXPECT_DOUBLE_EQ(bounds("frame").bottom(), grown + 25);
}

TEST(Layout, ALabelThatOverflowsStaysOneLabelAndShowsThatItIsCut)
{
    // At 100.2 the band is slightly higher than the paper even before its text grows. Two rows
    // must still give two pages, not four.
    const TPreparedPages pages = Prepared(SmallPage(
        "<MasterData Height='100.2' Grow='true' RowCount='2'><Memo Width='90' Height='20' Grow='WithText'><Text>"
        + NumberedLines(30) + "</Text></Memo><Memo Top='20' Width='90' Height='20' Text='code'/></MasterData>"));

    ASSERT_EQ(pages.PageCount(), 2);
    ExpectAllOnThePaper(pages);
    // The item keeps all 30 lines, so it is found by its full text; the cut shows only when the
    // text is fitted into its bounds.
    const TPageItem& text = ItemWith(pages.Pages[1], NumberedLines(30));
    // The page's 100 units less the 20 of "code" underneath leave 80 for the text.
    EXPECT_NEAR(text.Bounds.height(), 80, 1);
    EXPECT_TRUE(TTextMeasurer().Fit(NumberedLines(30), text.Style->Text, text.Bounds.size()).Elided);
}

TEST(Layout, ASplitBandLosesNoLine)
{
    const TPreparedPages pages = Prepared(SmallPage(
        Band("PageHeader", "") + "<MasterData Height='40' Grow='true' AllowSplit='true'>"
        + "<Memo Width='50' Height='20' Grow='WithText'><Text>" + NumberedLines(30) + "</Text></Memo>"
        + "<RichText Left='50' Width='50' Height='20' Grow='WithText' Rtf='{\\rtf1 " + NumberedLines(20, "\\par ")
        + "}'/>" + "<Memo Top='20' Width='100' Height='20' Text='31'/></MasterData>"));

    QStringList plain;
    QStringList rich;
    TTextMeasurer measurer;
    for (const TPreparedPage& page : pages.Pages) {
        for (const TPageItem& item : page.Items) {
            if (const auto* text = item.As<TTextItem>()) {
                // Skipping empty parts drops the blank text of the page header, which would
                // otherwise add an empty line for each page.
                plain += text->Text.split(u'\n', Qt::SkipEmptyParts);
                EXPECT_FALSE(measurer.Fit(text->Text, item.Style->Text, item.Bounds.size()).Elided);
            } else if (const auto* part = item.As<TRichTextItem>()) {
                rich += PlainTextOf(part->Rtf).split(u'\n', Qt::SkipEmptyParts);
                // 50 is the width of the RichText in the template and has to match it, since the
                // width decides how the text wraps and so its height.
                EXPECT_LE(RichTextHeight(part->Rtf, 50), item.Bounds.height() + 0.01);
            }
        }
    }
    // Equal strings mean that no line is lost, printed twice or out of order where the pieces
    // meet.
    EXPECT_EQ(plain.join(u'\n'), NumberedLines(31));
    EXPECT_EQ(rich.join(u'\n'), NumberedLines(20));
    EXPECT_LE(pages.PageCount(), 7);
    ExpectAllOnThePaper(pages);
}

TEST(Layout, FormatsAndHighlightsFollowEachRow)
{
    const TPreparedPages pages = Prepared(SmallPage(
        "<MasterData Height='20' DataSet='Kids'><Memo Width='90' Height='20' Font.Size='8' Format.Kind='Number' "
        "Format.Pattern=',0.00' Text='[&lt;Kids.\"Fee\"> * 500]'><Highlight Condition='Value = 1000' Font.Bold='true'/>"
        "<Highlight Condition='Value &lt; 2000' Font.Italic='true'/></Memo></MasterData>"));
    const auto font = [&](const char* text) { return ItemWith(pages.Pages.at(0), text).Style->Text.Font; };

    // The fees times 500 start with 500, 1000 and 2000. 500 meets the second condition only. 1000
    // meets both, but the first highlight that applies wins, so it is bold and not italic. 2000
    // meets neither and has its own font again, so nothing stays behind from the row before.
    EXPECT_TRUE(font("500.00") == (TFont{.Size = 8, .Italic = true}));
    EXPECT_TRUE(font("1,000.00") == (TFont{.Size = 8, .Bold = true}));
    EXPECT_TRUE(font("2,000.00") == TFont{.Size = 8});
    // The item keeps the plain number beside its formatted text.
    EXPECT_EQ(ItemWith(pages.Pages[0], "2,000.00").As<TTextItem>()->Number, 2000);
}

TEST(Layout, VariablesComeFromTheClockTheTemplateAndTheCopy)
{
    // The clock is fixed before the preparation, as the expected date and hour depend on it.
    SetNow("2024-03-10 09:30");
    const TPreparedPages pages =
        Prepared("<Category><Variable Name='My Name' Expression='UpperCase(&lt;Kids.\"Name\">)'/></Category>"
                 + SmallPage(Band("MasterData",
                                  "[My Name] [FormatDateTime('yyyymmdd', <Date>)] [HourOf(<Time>)] #[CopyName#]")));
    // The copy's number isn't known during preparation, so [CopyName#] is filled in when a copy is
    // asked for: copy 12 turns "#[CopyName#]" into "#12".
    EXPECT_EQ(pages.Pages.at(0).All<TTextItem>().at(0)->TextOfCopy(12), "ANN 20240310 9 #12");
}

TEST(Layout, AFieldIsOnlyEverData)
{
    // The value looks like an expression, a variable and RTF control words at once. It must come
    // out unchanged from a data field, an expression, a script's assignment, a variable and a rich
    // text.
    const QString name = "[Page] <Line> {\\b \\par}";
    // The two names differ only in case, which lookups elsewhere in these tests ignore, so the
    // value also shows that the first field is the one found.
    THBVirtualTable table({{"Name"}, {"name"}});
    table.Append({name, "the second field of that name"});
    TDataSetList data;
    data.Add(DataSetOf("T", table));

    const TPreparedPages pages = Prepared(
        Script("begin Assigned.Text := <T.\"Name\">; Set('V', <T.\"Name\">); end.")
            + SmallPage("<Memo DataSet='T' DataField='Name'/><Memo Text='[T.\"Name\"]'/><Memo Name='Assigned'/>"
                        "<Memo Text='[V]'/><RichText Rtf='{\\rtf1 [T.\"Name\"] ж}'/>"),
        data);
    // One page with four texts; the rich text is no TTextItem and is compared separately.
    EXPECT_THAT(TextsOf(pages), ElementsAre(QStringList(4, name).join(u'|')));
    EXPECT_EQ(PlainTextOf(pages.Pages[0].All<TRichTextItem>().at(0)->Rtf), name + " ж");
}

} // namespace
} // namespace harbane::reports::test
