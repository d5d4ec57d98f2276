/*
 * Tests the store of script snippets and the installed snippets themselves. The fixture works on a
 * copy of the installed file, to which it adds a title for three modules. Its tests change that
 * file and load it again, because the list in memory follows the file only at a load. The later
 * tests read the installed file directly, compile its scripts and run them in a small report whose
 * output is compared text by text.
 */
#include "common/system/VXFolders.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/pages/uPageItems.h"
#include "reports/engine/prepare/uReportScript.h"
#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"
#include "reports/writer/trees/uDataTreeSources.h"
#include "reports/writer/uReportDesigner.h"
#include "tests/support/TestFolders.h"

#include <QFile>

namespace harbane::reports::test {
namespace {

using namespace harbane::test;

/// A copy of the installed snippet file, holding a snippet of every module.
class CodeSnippets : public testing::Test
{
protected:
    // The store already exists when this body runs, since members are built first, so a store can
    // be made before its file is there. The copy has to come before the inserts, which fail
    // without the file.
    CodeSnippets()
    {
        QFile::copy(CodeSnippetFile(ProgramFolder()), FileName);
        // The id -1 asks for a new snippet. The check-in title is inserted last but sorts first,
        // so the order of insertion cannot pass for the order by title.
        for (const auto& [module, title] : {std::pair{1, "B membership"}, {2, "C contribution"}, {3, "A check-in"}})
            EXPECT_TRUE(Store.InsertCodeSnippet(-1, module, title, {}, "// " + QString(title)));
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (const TCodeSnippet& snippet : Store.Snippets())
            titles += snippet.Title;
        return titles;
    }

    // Must stay above Store, which is initialised from it. Members are built in the order of their
    // declaration.
    const QString FileName = TestFolder() + "hb8RDCS.db";
    TRWCodeSnippets Store{FileName};
};

TEST_F(CodeSnippets, EachProgramSeesItsOwnAndTheCommonOnesByTitle)
{
    Store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    const QStringList titles = Titles();
    EXPECT_EQ(titles.first(), "A check-in");
    EXPECT_FALSE(titles.contains("B membership"));
    EXPECT_FALSE(titles.contains("C contribution"));
    EXPECT_TRUE(titles.contains("Shade every other row"));
    QStringList sorted = titles;
    std::ranges::sort(sorted);
    EXPECT_EQ(titles, sorted);

    // A load replaces the list instead of adding to it: the check-in title of the first load is
    // gone.
    Store.LoadCodeSnippetsData(TAppModule::rtMember);
    EXPECT_TRUE(Titles().contains("B membership"));
    EXPECT_FALSE(Titles().contains("A check-in"));
}

TEST_F(CodeSnippets, ASnippetKeepsItsLineBreaksAndAnEditRewritesItsModule)
{
    // The description breaks its lines with a line feed and the code with a carriage return and
    // line feed. Both have to come back unchanged, so neither form may be normalised on the way.
    ASSERT_TRUE(Store.InsertCodeSnippet(-1, 1, "Two lines", "first\nsecond", "begin\r\nend"));
    Store.LoadCodeSnippetsData(TAppModule::rtMember);
    const auto added = std::ranges::find(Store.Snippets(), QString("Two lines"), &TCodeSnippet::Title);
    ASSERT_NE(added, Store.Snippets().end());
    EXPECT_GT(added->ID, 0);
    EXPECT_EQ(added->Description, "first\nsecond");
    EXPECT_EQ(added->Code, "begin\r\nend");

    // The id is copied because the iterator points into the store's list, which the next load
    // replaces.
    const int id = added->ID;
    // An id that exists rewrites that snippet. It moves from module 1 to the common ones, which is
    // why a check-in load, blind to module 1, now finds it.
    ASSERT_TRUE(Store.InsertCodeSnippet(id, CommonSnippets, "Two lines", "first\nsecond", "begin\r\nend"));
    Store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    ASSERT_NE(Store.GetCodeSnippet(id), nullptr);
    EXPECT_EQ(Store.GetCodeSnippet(id)->Module, CommonSnippets);

    ASSERT_TRUE(Store.DeleteCodeSnippet(id));
    Store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    EXPECT_EQ(Store.GetCodeSnippet(id), nullptr);
}

TEST_F(CodeSnippets, WithoutTheFileThereAreNoneAndNothingCanBeWritten)
{
    // Loaded while the file is still there, so that there is an id to delete and a list whose size
    // can be compared after the failed writes.
    Store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    const size_t loaded = Store.Snippets().size();
    ASSERT_TRUE(QFile::remove(FileName));

    EXPECT_FALSE(Store.DeleteCodeSnippet(Store.Snippets().front().ID));
    EXPECT_FALSE(Store.InsertCodeSnippet(-1, 0, "New", {}, {}));
    EXPECT_EQ(Store.Snippets().size(), loaded) << "the list stays until it is loaded again";
    EXPECT_FALSE(QFile::exists(FileName)) << "never made here";
    // A missing file loads as an empty list without an exception, unlike a file that cannot be
    // read as a database.
    Store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    EXPECT_TRUE(Store.Snippets().empty());
}

TEST_F(CodeSnippets, AFileThatIsNoDatabaseFailsToLoadAndToWrite)
{
    // Replaces the good copy with plain text under the same name. Loading then throws, while a
    // write reports the failure by returning false.
    WriteTestFile(FileName, "not a database");
    EXPECT_THROW(Store.LoadCodeSnippetsData(TAppModule::rtCheckIn), EError);
    EXPECT_FALSE(Store.InsertCodeSnippet(-1, 0, "New", {}, {}));

    QStringList errors;
    // The test folder serves as the program folder here, so the damaged file is the one that is
    // found. The loader turns the exception into a null store and one line in the error list,
    // which lets a caller go on without snippets.
    const TDataTreeSources sources = LoadDataTreeSources(TDesignerHost{.ProgramFolder = TestFolder()}, errors);
    EXPECT_EQ(sources.Snippets, nullptr);
    EXPECT_EQ(errors.size(), 1);
}

TEST(InstalledCodeSnippets, EveryOneCompilesAloneAndAllTogether)
{
    TRWCodeSnippets store(CodeSnippetFile(ProgramFolder()));
    store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    ASSERT_GE(store.Snippets().size(), 3U);
    TReportTemplate report = NewDesign(18);
    QString all;
    for (const TCodeSnippet& snippet : store.Snippets()) {
        // A snippet holds declarations only, so an empty main block has to follow before it
        // compiles as a whole script.
        report.Script = snippet.Code + "\nbegin\nend.";
        EXPECT_NO_THROW(CompileScript(report)) << snippet.Title.toStdString();
        all += snippet.Code + '\n';
    }
    // All snippets share one main block here, which brings out clashes between their declarations
    // that compiling them singly cannot show.
    report.Script = all + "begin\nend.";
    EXPECT_NO_THROW(CompileScript(report));
}

} // namespace
} // namespace harbane::reports::test

namespace harbane::reports::test {
namespace {

/// Three children on a list whose texts use the installed snippets.
TEST(InstalledCodeSnippets, ShadeHideAndAgeDoWhatTheySay)
{
    TRWCodeSnippets store(CodeSnippetFile(ProgramFolder()));
    store.LoadCodeSnippetsData(TAppModule::rtCheckIn);
    QString script;
    for (const TCodeSnippet& snippet : store.Snippets())
        script += snippet.Code + '\n';
    // The script takes the place of %1. CDATA lets it hold characters such as < as they are,
    // whereas the expressions in the Text attributes must write &lt; and &gt;.
    const QString file = QStringLiteral(
        "<Report Version='1'><Script><![CDATA[%1begin end.]]></Script><DataSet Name='BadgeData'/>"
        "<Page Name='Page1' PaperWidth='400' PaperHeight='300'>"
        "<MasterData Name='Rows' DataSet='BadgeData' Height='20'>"
        "<Memo Name='Kid' Width='100' Height='20' OnBeforePrint='ShadeEveryOtherRow' "
        "Text='[BadgeData.\"first_name\"]'/>"
        "<Memo Name='Allergy' Left='100' Width='200' Height='20' OnBeforePrint='HideEmptyAllergies'"
        " Text='[AllergyLine(&lt;BadgeData.\"Allergies\"&gt;)]'/>"
        "<Memo Name='Age' Left='300' Width='50' Height='20' Text='Age [AgeOf(&lt;BadgeData.\"birth_dt\"&gt;)]'/>"
        "</MasterData></Page></Report>");
    TDesignDocument document(TReportTemplate::FromBytes(file.arg(script).toUtf8()));

    THBVirtualTable kids({{"first_name"}, {"Allergies"}, {"birth_dt", TFieldKind::DateTime}});
    const QDate today = QDate::currentDate();
    // Ann's seventh birthday is today, so she counts as 7. Ben has an empty allergy text and no
    // birth date. Cy has a null allergy and turns four tomorrow, so he still counts as 3.
    // Reckoning from the current date keeps the ages the same whenever the test runs.
    kids.Append({"Ann", "peanuts", QDateTime(today.addYears(-7), {})});
    kids.Append({"Ben", "", QVariant()});
    kids.Append({"Cy", QVariant(), QDateTime(today.addYears(-4).addDays(1), {})});
    TDataSetList dataSets;
    dataSets.Add(DataSetOf("BadgeData", kids));

    const TPrepareResult result = PreviewDesign(document, dataSets);
    ASSERT_TRUE(result.Succeeded()) << result.ErrorText().toStdString();
    ASSERT_EQ(result.Pages.Pages.size(), 1U);
    QStringList texts;
    std::vector<QColor> fills;
    for (const TPageItem& item : result.Pages.Pages.front().Items)
        if (const auto* text = item.As<TTextItem>()) {
            texts += text->Text;
            // Only the memos with the names are shaded, so only their fills are collected, one for
            // each row. An invalid colour stands for no fill.
            if (QStringList{"Ann", "Ben", "Cy"}.contains(text->Text))
                fills.push_back(item.Style->Fill.Kind == TFillKind::None ? QColor() : item.Style->Fill.Color);
        }
    // Ann's row prints three texts. Ben's and Cy's print two each, because the allergy memo is
    // hidden for an empty value and for a null one. Ben's missing date leaves the words "Age "
    // with nothing after them.
    EXPECT_EQ(texts, QStringList({"Ann", "ALLERGIES: PEANUTS", "Age 7", "Ben", "Age ", "Cy", "Age 3"}));
    ASSERT_EQ(fills.size(), 3U);
    EXPECT_FALSE(fills[0].isValid());
    // Ben is the second row, the one that gets shaded.
    EXPECT_EQ(fills[1], QColor(240, 240, 240));
    EXPECT_FALSE(fills[2].isValid());
}

} // namespace
} // namespace harbane::reports::test
