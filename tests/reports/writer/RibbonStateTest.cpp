/*
 * Checks which ribbon commands the document, its selection and the context leave enabled, and how
 * the list of recent files, the designer settings and the units behave. The ribbon tests share one
 * pattern: put the document into a state, compute a fresh TRibbonState from it and compare single
 * flags. Nothing here opens a window, because the state is worked out from the document and the
 * context alone. The settings tests write a real ini file in the test folder and read it back.
 */
#include "common/settings/VXIniFile.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uDesignerSettings.h"
#include "reports/writer/uRibbonState.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

using enum TDesignerRestriction;

class RibbonState : public testing::Test
{
protected:
    // Replaces the selection on each call, so an empty list clears what an earlier call selected.
    // The page, the modified mark and inserted objects carry over from call to call, which lets a
    // test change one thing and compare.
    TRibbonState StateWith(std::initializer_list<const char*> selected, const TRibbonContext& context = {})
    {
        std::vector<TComponent*> components;
        for (const char* name : selected)
            components.push_back(&Named(Document, name));
        Document.Select(components);
        // The namespace is needed: inside this class the plain name RibbonState means the fixture
        // itself and not the function.
        return reports::RibbonState(Document, context);
    }

    // GoogleTest builds a new fixture for each test, so a test may load, modify or select without
    // putting anything back.
    TDesignDocument Document{DesignFixture()};
};

TEST_F(RibbonState, FormattingFollowsWhatIsSelected)
{
    // The name is set before the insert because the move leaves this pointer empty.
    auto shape = CreateComponent(*FindKind(u"Shape"));
    shape->Name = "Box";
    Document.Page()->Insert(std::move(shape));

    struct TCase
    {
        std::initializer_list<const char*> Selected;
        bool Font, TextAlignment, Frame, FrameStyle, FillStyle, Edit, Delete;
    };
    // The row with two objects is not the sum of the single ones: Logo and Box each leave Font
    // off, yet together they turn it on, while Edit, on for either, goes off.
    for (const TCase& each : {
             TCase{{}, false, false, false, false, false, false, false},
             TCase{{"Field"}, true, true, true, true, true, true, true},
             TCase{{"Logo"}, false, false, true, true, true, true, true},
             TCase{{"Box"}, false, false, false, true, true, true, true},
             TCase{{"Logo", "Box"}, true, true, true, true, true, false, true},
             TCase{{"Rows"}, false, false, false, false, false, true, true},
         }) {
        const TRibbonState state = StateWith(each.Selected);
        // All rows run through the same expectations, so the message has to tell them apart. The
        // first name is read only when there is one, as an empty list has no element to
        // dereference.
        const std::string selected = std::to_string(each.Selected.size()) + " selected, first "
                                     + (each.Selected.size() ? *each.Selected.begin() : "none");
        EXPECT_EQ(state.FontStyle, each.Font) << selected;
        EXPECT_EQ(state.TextAlignment, each.TextAlignment) << selected;
        EXPECT_EQ(state.Frame, each.Frame) << selected;
        EXPECT_EQ(state.FrameStyle, each.FrameStyle) << selected;
        EXPECT_EQ(state.FillStyle, each.FillStyle) << selected;
        EXPECT_EQ(state.Edit, each.Edit) << selected;
        EXPECT_EQ(state.Delete, each.Delete) << selected;
    }
}

TEST_F(RibbonState, TheScriptHasTheClipboardButNoPageTools)
{
    // A null page is how the document says that no page is shown. Paste is expected here without
    // ClipboardHasObjects, whereas on a page it depends on that flag.
    Document.SetPage(nullptr);
    const TRibbonState state = StateWith({}, {.ScriptShown = true});
    EXPECT_TRUE(state.Cut && state.Copy && state.Paste && state.SelectAll);
    EXPECT_FALSE(state.PageTools || state.InsertObjects || state.Redo || state.EditPageName);

    Document.SetPage(Document.Pages().front());
    EXPECT_FALSE(StateWith({}).Paste) << "nothing of ours on the clipboard";
    EXPECT_TRUE(StateWith({}, {.ClipboardHasObjects = true}).Paste);
}

TEST_F(RibbonState, RestrictionsDisableTheirCommandsAndTheLastPageStays)
{
    // Save must first be seen enabled, otherwise its being off under the restriction would prove
    // nothing.
    Document.SetModified(true);
    EXPECT_TRUE(StateWith({}).Save);
    const TDesignerRestrictions restricted =
        TDesignerRestrictions::Of({DontSaveReport, DontPreviewReport, DontCreateReport, DontInsertObject});
    const TRibbonState state = StateWith({}, {.Restrictions = restricted});
    EXPECT_FALSE(state.Save || state.SaveAs || state.Preview || state.NewReport || state.InsertObjects);
    EXPECT_TRUE(state.Open && state.NewPage) << "what is not restricted";
    // 9216 is 8192 + 1024, so the pair must set exactly bits 13 and 10. Renumbering either
    // restriction fails here.
    EXPECT_EQ(TDesignerRestrictions::Of({DontEditReportData, DontEditInternalDatasets}).Bits, 9216U);

    EXPECT_FALSE(StateWith({}).DeletePage) << "the only page of the report";
    NewPage(Document);
    EXPECT_TRUE(StateWith({}).DeletePage);
    EXPECT_FALSE(StateWith({}, {.Restrictions = TDesignerRestrictions::Of({DontDeletePage})}).DeletePage);
}

TEST_F(RibbonState, ASubreportsPageHasNoPageSettingsAndNoName)
{
    Document.Load(FixtureWithSubreport());
    EXPECT_TRUE(StateWith({}).PageSettings);
    // Looked up only after Load, since the page belongs to the newly loaded report.
    Document.SetPage(&Named<TPage>(Document, "Inner"));
    const TRibbonState inner = StateWith({});
    EXPECT_FALSE(inner.PageSettings || inner.EditPageName);
    EXPECT_TRUE(inner.InsertObjects);
}

TEST(RecentFiles, AListedNameMovesToTheEndAndOnlyTheLastEightStay)
{
    QStringList recent;
    // The oldest name is at the front: adding r1 to r9 pushes out r1 and leaves r2 to r9. Adding
    // r4 again then moves it behind r9, and the size stays eight.
    for (int file = 1; file <= 9; ++file)
        AddRecentFile(recent, QString("r%1.fr3").arg(file));
    EXPECT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), "r2.fr3");
    AddRecentFile(recent, "r4.fr3");
    EXPECT_EQ(recent.back(), "r4.fr3");
    EXPECT_EQ(recent.count("r4.fr3"), 1);
    AddRecentFile(recent, {});
    EXPECT_EQ(recent.size(), 8) << "a report without a file adds nothing";
}

TEST(RecentFiles, NamesWithCommasAndQuotesComeBackWholeAndAnOldPlainListIsRead)
{
    const QString file = TestFolder() + "recent.ini";
    TDesignerSettings settings;
    // The comma and the quotes are the characters that would break a list simply joined with
    // commas.
    settings.RecentFiles = {"/reports/Smith, Jones/badge.fr3", "/reports/the \"big\" one.fr3", "plain.fr3"};
    settings.Save(file);
    EXPECT_EQ(ReadIniString(file, "ReportWriterMainForm", "RecentFiles"),
              R"("/reports/Smith, Jones/badge.fr3","/reports/the ""big"" one.fr3","plain.fr3")");
    EXPECT_EQ(TDesignerSettings::Load(file).RecentFiles, settings.RecentFiles);

    // Overwrites the quoted value with a bare one, which must still split at its comma into two
    // names.
    WriteIniString(file, "ReportWriterMainForm", "RecentFiles", "a.fr3,b.fr3");
    EXPECT_EQ(TDesignerSettings::Load(file).RecentFiles, QStringList({"a.fr3", "b.fr3"}));
}

TEST(DesignerUnits, TheStatusBarGoesRoundThreeUnitsAndEachHasItsSizes)
{
    EXPECT_EQ(NextUnits(TDesignerUnits::Centimetres), TDesignerUnits::Inches);
    EXPECT_EQ(NextUnits(TDesignerUnits::Inches), TDesignerUnits::Pixels);
    EXPECT_EQ(NextUnits(TDesignerUnits::Pixels), TDesignerUnits::Centimetres);
    // The expected inch and centimetre sizes are converted to the designer's own units, for
    // example 2.5 cm as 25 millimetres, while those for pixels are plain numbers.
    EXPECT_DOUBLE_EQ(DefaultBandHeightOf(TDesignerUnits::Inches), 0.3 * UnitsPerInch);
    EXPECT_EQ(DefaultObjectSizeOf(TDesignerUnits::Pixels), QSizeF(80, 16));
    EXPECT_DOUBLE_EQ(DefaultObjectSizeOf(TDesignerUnits::Centimetres).width(), 25 * UnitsPerMillimetre);
}

TEST(DotMatrixRibbonState, PrinterStylesNeedADotMatrixObjectWhileTheFontButtonsStayOff)
{
    TDesignDocument document(DotMatrixFixture());
    document.Select({&Named(document, "Total")});
    const TRibbonState text = reports::RibbonState(document, {});
    EXPECT_TRUE(text.PrinterStyle && text.FontSettings);
    EXPECT_FALSE(text.FontStyle || text.TextStyle || text.FrameStyle || text.FillColor);

    document.Select({&Named(document, "Title")});
    EXPECT_FALSE(reports::RibbonState(document, {}).PrinterStyle) << "a band has no printer style";
    // One object with a printer style is enough, even beside a band that has none.
    document.Select({&Named(document, "Title"), &Named(document, "Rule")});
    EXPECT_TRUE(reports::RibbonState(document, {}).PrinterStyle);

    TDesignDocument plain(DesignFixture());
    plain.Select({&Named(plain, "Field")});
    EXPECT_FALSE(reports::RibbonState(plain, {}).PrinterStyle);
}

} // namespace
} // namespace harbane::reports::test
