/*
 * Checks how a preparation ends when it can't run to its end, and what it still delivers when only
 * a picture is bad. A table of faulty reports goes through one parameterised test, which expects
 * the outcome Failed, no pages, and an error text with both the place and the reason. Separate
 * tests cover damaged pictures, which don't stop the report, cancelling through the progress
 * callback, and data sets linked in a circle.
 */
#include "tests/reports/engine/prepare/Reports.h"

namespace harbane::reports::test {
namespace {

struct TCase
{
    const char* Name;
    QString Content;
    QString Place;
    QString Reason;
};

class Failure : public testing::TestWithParam<TCase>
{
};

TEST_P(Failure, NamesThePlaceAndTheReasonAndGivesNoPages)
{
    // These limits are low enough for the endless cases to end quickly, and the table's numbers
    // depend on them: "100,000 steps" and "limit of 50" must change together with MaxSteps and
    // MaxPages.
    const TPrepareOptions options{.Limits = {.MaxSteps = 100'000, .MaxPages = 50, .MaxScriptBytes = 1'000'000}};
    const TPrepareResult result = PrepareReport(ReportOf(GetParam().Content), Kids(), options);

    EXPECT_EQ(result.Outcome, TPrepareOutcome::Failed);
    // Pages finished before the error are dropped too: TooManyPages gets this far only after
    // filling its pages.
    EXPECT_EQ(result.Pages.PageCount(), 0);
    EXPECT_THAT(result.ErrorText(), testing::AllOf(HasText(GetParam().Place), HasText(GetParam().Reason)));
}

// The sizes are chosen to pass one limit each. Rows 100 high fill a page, so 51 rows need 51 pages
// where 50 are allowed. The million rows without a height use up the 100,000 steps instead. Three
// texts of 200,000 UTF-16 characters come to 1,200,000 bytes, above the 1,000,000 allowed, while
// two would be 800,000.
const TCase Cases[] = {
    {"MisspeltFieldInABandWithoutRows", SmallPage(Band("MasterData", "[Kids.\"Nmae\"]", "RowCount='0'", "Name='M'")),
     "M: ", "Nmae"},
    {"MissingDataSet", SmallPage("<MasterData Name='B' DataSet='Cats'/>"), "B: ", "Cats"},
    {"MissingVariable", SmallPage("<Memo Name='M' Text='[Who Else]'/>"), "M: ", "Who Else"},
    {"MissingHandler", SmallPage("<Memo Name='M' OnBeforePrint='Gone'/>"), "M: ", "Gone"},
    {"BadExpression", SmallPage("<Memo Name='M' Text='[1 +]'/>"), "M: ", "1 +"},
    {"OtherLanguage", "<Language>Basic</Language>", "", "Basic"},
    {"CompileError", Script("begin\n  Memo9.Text := 1;\nend."), "ine 2", "Memo9"},
    {"ImpossibleValue", Script("begin\n\n  M.Width := -5;\nend.") + SmallPage("<Memo Name='M'/>"), "ine 3", "Width"},
    {"TextThatTheBarcodeCannotHold", SmallPage("<Barcode Name='B' Width='200' Height='40' Expression=\"'Жук'\"/>"),
     "B: ", "cannot hold"},
    {"EndlessLoop", Script("begin\nwhile True do;\nend."), "ine 2", "100,000 steps"},
    {"EndlessRecursion", Script("procedure P; begin P end;\nbegin P end."), "ine 1", "200"},
    {"VariableThatHoldsItself",
     "<Category><Variable Name='V' Expression='&lt;V> + 1'/></Category>" + SmallPage("<Memo Name='M' Text='[V]'/>"),
     "M: ", "200"},
    {"ChildOfItself", SmallPage("<MasterData Child='C'/><Child Name='C' Child='C'/>"), "C: ", "200"},
    {"BandThatShowsItself",
     Script("procedure P; begin Engine.ShowBand(B) end; begin end.")
         + SmallPage("<MasterData Name='B' OnBeforePrint='P'/>"),
     "B: ", "200"},
    {"BandShownByAGroupsCondition",
     Script("function F: Integer; begin Engine.ShowBand(B) end; begin end.")
         + SmallPage("<GroupHeader Name='G' Condition='F()'/><MasterData Name='B'/>"),
     "G: ", "only while a band"},
    {"SubreportThatHoldsItself", SmallPage("<MasterData><Subreport Name='S' Page='P'/></MasterData>", "Name='P'"), ": ",
     "200"},
    {"SubreportsThatHoldEachOther",
     SmallPage("<Subreport Page='Q'/>", "Name='P'") + SmallPage("<Subreport Page='P'/>", "Name='Q'"), ": ", "200"},
    {"RowsThatNeverFillAPage", SmallPage("<MasterData Name='B' RowCount='1000000'/>"), "B: ", "100,000 steps"},
    {"TooManyPages", SmallPage("<MasterData Name='B' Height='100' RowCount='51'/>"), "B: ", "limit of 50"},
    {"TextsHoardedInObjects",
     Script("begin A.Text := PadLeft('', 200000); B.Text := A.Text; C.Text := A.Text; end.")
         + SmallPage("<Memo Name='A'/><Memo Name='B'/><Memo Name='C'/>"),
     "ine 1", "limit"},
};

// The Name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Prepare, Failure, testing::ValuesIn(Cases), [](const auto& info) { return info.param.Name; });

TEST(Prepare, ADamagedPhotoIsLeftBlankAndNoted)
{
    THBVirtualTable photos({{"Photo", TFieldKind::Blob}, {"Caption"}});
    photos.Append({LoadTable(ExampleFile("children.xml"))[0].FieldAsBlob("Photo"), ""});
    photos.Append({QByteArray("no picture"), "Ann's photo"});
    photos.Append();
    TDataSetList data;
    data.Add(DataSetOf("T", photos));

    const TPrepareResult result = PrepareReport(ReportOf(SmallPage("<MasterData DataSet='T' Height='20'>"
                                                                   "<Picture Name='P' DataSet='T' DataField='Photo'/>"
                                                                   "<Picture Name='Q' DataSet='T' DataField='Caption'/>"
                                                                   "</MasterData>")),
                                                data);
    // Errors in the list don't rule out success: the result keeps its pages and carries the notes
    // beside them.
    ASSERT_TRUE(result.Succeeded());
    std::vector<bool> blank;
    for (const TPictureItem* item : result.Pages.Pages.at(0).All<TPictureItem>())
        blank.push_back(item->Picture.IsEmpty());
    // The items come row by row, P before Q, so the one picture that isn't blank is P in the first
    // row.
    EXPECT_THAT(blank, testing::ElementsAre(false, true, true, true, true, true));
    std::vector<QString> noted;
    for (const TReportError& error : result.Errors)
        noted.push_back(error.ObjectName);
    // P is blank in two rows and Q in three, yet each is noted once.
    EXPECT_THAT(noted, testing::ElementsAre("P", "Q"));
}

TEST(Prepare, LongWorkCanBeCancelled)
{
    int pagesSeen = 0;
    // The assignment inside the comparison stores the count and tests it at once: 1 and 2 let the
    // work go on, 3 returns false and cancels it.
    const TPrepareOptions afterThreePages{.Progress = [&](int pages) { return (pagesSeen = pages) < 3; }};
    const TPrepareResult result =
        PrepareReport(ReportOf(SmallPage(Band("MasterData", "", "RowCount='1000000'"))), {}, afterThreePages);
    EXPECT_EQ(result.Outcome, TPrepareOutcome::Cancelled);
    EXPECT_EQ(result.Pages.PageCount(), 0);
    EXPECT_EQ(pagesSeen, 3);

    // The script never leaves its loop, so no page gets finished. The outcome Cancelled shows that
    // Progress is asked without waiting for one.
    const TPrepareOptions atOnce{.Progress = [](int) { return false; }};
    EXPECT_EQ(PrepareReport(ReportOf(Script("begin while True do; end.")), {}, atOnce).Outcome,
              TPrepareOutcome::Cancelled);
}

TEST(Prepare, DataSetsThatAreEachOthersMasterAreRefused)
{
    TDataSetList data = Kids();
    // Kids() adds Kids last, so back() is that entry. Adding its data set again with Pets as
    // master closes the circle, as Pets already has Kids as its master.
    data.Add(data.Entries().back().DataSet, TMasterLink{"Pets", "Kid", "ID"});
    EXPECT_THAT(PrepareReport(ReportOf(SmallPage("")), data).ErrorText(), HasText("its own master"));
}

} // namespace
} // namespace harbane::reports::test
