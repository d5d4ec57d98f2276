/*
 * Checks what scripts can do to a report while it is being prepared: steer the layout, change
 * objects by name, add to the outline and work with a dialog. Handlers run before or after an
 * object is printed, and the tests read their effect from the finished pages. Script variables and
 * dialog answers have to come out right even where the total number of pages is needed in a text.
 */
#include "reports/engine/prepare/uReportScript.h"
#include "reports/engine/template/uDialogPage.h"
#include "tests/reports/engine/prepare/Reports.h"

namespace harbane::reports::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Before runs ahead of each of the five rows, so a body can tell them apart by Line, from 1 for
// Ann to 5 for Ed. The names Row and M are there for the bodies to use.
QString WithRowHandler(const QString& body, const QString& otherBands = {})
{
    return Script("procedure Before; begin " + body + " end; begin end.")
           + SmallPage(
               Band("MasterData", "[Kids.\"Name\"]", "Name='Row' DataSet='Kids' OnBeforePrint='Before'", "Name='M'")
               + otherBands);
}

TEST(ScriptHost, HandlersSteerTheLayout)
{
    const std::pair<QString, QString> cases[] = {
        {"Row.Visible := Odd(Line);", "Ann|Cy|Ed"},
        {"if Line in [1, 3] then Engine.NewPage;", "Ann|Ben / Cy|Di|Ed"},
        {"if Line = 3 then Engine.Stop;", "Ann|Ben"},
        {"if Line = 2 then Engine.ShowBand(Extra);", "Ann|x|Ben|Cy|Di / Ed"},
        {"M.Text := Engine.FreeSpace;", "100|80|60|40|20"},
        {"M.Text := Report.DataSet('Pets').RowCount;", "2|0|1|0|0"},
        {"M.Text := Report.DataSet('Kids').ValueAt('Name', 6 - Line);", "Ed|Di|Cy|Ben|Ann"},
        {"Report.Variables['N'] := Line * 2; Report.FindObject('m').Text := Report.Variables['n'];", "2|4|6|8|10"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(TextsOf(Prepared(WithRowHandler(body, Band("Child", "x", "Name='Extra'")))).join(" / "), expected);
}

TEST(ScriptHost, HandlersRunInOrderAndOnceInTheFinalPass)
{
    const TPreparedPages pages = Prepared(
        "<OnBeforePrint>B</OnBeforePrint>"
        + Script("var Log: String; procedure B; begin Log := Log + '<' end;"
                 "procedure A(Sender: TComponent); begin Log := Log + Sender.Name + '>' end;"
                 " begin Log := 'main' end.")
        + SmallPage(Band("MasterData", "", "OnBeforePrint='B' OnAfterPrint='A'", "OnBeforePrint='B' OnAfterPrint='A'"),
                    "OnBeforePrint='B' OnAfterPrint='A'")
        + SmallPage(Band("MasterData", "[Log] [TotalPages#]")));
    // The four "<" are one each for the report, the page, the band and the memo. The names after
    // them show that the innermost object ends first. A handler run twice in the final pass would
    // lengthen the log.
    EXPECT_EQ(TextsOf(pages).back(), "main<<<<Memo1>MasterData1>Page1> 2");
}

TEST(ScriptHost, PropertiesAreReachedByName)
{
    const TPreparedPages pages = Prepared(WithRowHandler("M.Font.Size := M.font.size + 1; M.HAlign := 'right'; "
                                                         "M.Fill.Color := IIF(Line = 2, clRed, clNone);"));
    const TItemStyle& ben = *ItemWith(pages.Pages.at(0), "Ben").Style;
    EXPECT_EQ(ben.Text.Font.Size, 12);
    EXPECT_EQ(ben.Text.HAlign, THAlign::Right);
    EXPECT_TRUE(ben.Fill == TFill::Plain(Qt::red));
    // The handler sets the colour for every row, so clNone takes back the red that Ben's row was
    // given.
    EXPECT_EQ(ItemWith(pages.Pages[0], "Cy").Style->Fill.Kind, TFillKind::None);
}

TEST(ScriptHost, OutlinePointsWhereTheBandLands)
{
    const TPreparedPages pages = Prepared(WithRowHandler("if Line in [2, 5] then Outline.Add(<Kids.\"Name\">, 0);",
                                                         Band("PageFooter", "") + Band("PageHeader", "")));
    // Header and footer leave room for three rows a page. Ben is the second row, at 20 + 20 = 40
    // on page 0; Ed is the second row of page 1, also at 40.
    EXPECT_THAT(pages.Outline, ElementsAre(TOutlineEntry{"Ben", 0, 0, 40}, TOutlineEntry{"Ed", 0, 1, 40}));
}

/// Types a name, presses "More" twice and closes the dialog.
struct TScriptedUser : TDialogPresenter
{
    bool Show(TDialogPage& page, const TClick& click) override
    {
        ++TimesAsked;
        page.Find(u"Who")->SetProperty("Text", "Ann");
        // The cast to a reference throws if More is not a dialog control, so a wrong template
        // can't pass unnoticed.
        for (int time = 0; time < 2; ++time)
            click(dynamic_cast<TDialogControl&>(*page.Find(u"More")));
        return Accepts;
    }

    // The answer that Show returns; false cancels the preparation.
    bool Accepts = true;
    int TimesAsked = 0;
};

TEST(ScriptHost, ADialogIsAskedOnceHoweverManyPassesThereAre)
{
    const TReportTemplate report =
        ReportOf(Script("var Clicks: Integer; procedure Tally; begin Inc(Clicks) end; begin end.")
                 + "<DialogPage><TextBox Name='Who' Text='stored'/><Button Name='More' OnClick='Tally'/></DialogPage>"
                 + SmallPage("") + SmallPage(Band("MasterData", "[Who.Text] [Clicks] [TotalPages#]")));
    TScriptedUser user;

    // The last page shows the typed name, two clicks and two pages. Asking again in a further pass
    // would raise TimesAsked above 1.
    EXPECT_EQ(TextsOf(PrepareReport(report, {}, {.Dialogs = &user}).TakePages()).back(), "Ann 2 2");
    EXPECT_EQ(user.TimesAsked, 1);
    // Without a presenter no dialog is shown, so the text box keeps the template's text and
    // nothing is clicked.
    EXPECT_EQ(TextsOf(PrepareReport(report, {}).TakePages()).back(), "stored 0 2");

    user.Accepts = false;
    EXPECT_EQ(PrepareReport(report, {}, {.Dialogs = &user}).Outcome, TPrepareOutcome::Cancelled);
}

TEST(ScriptHost, TheReferenceLeadsFromAnObjectToItsFontsMembers)
{
    const TReportTemplate report = ReportOf("<Page><Memo Name='M'/></Page>");
    // The path leads on from the object: an empty one lists its own members, {"Font"} those of its
    // font. Names are found in any case, as "m" for M shows.
    const auto members = [&](const QString& name, const QStringList& path) {
        QStringList texts;
        for (const TMemberInfo& member : MembersAfter(ScriptClasses(), ScriptClassOf(report, name), path))
            texts.append(member.Text());
        return texts;
    };
    EXPECT_THAT(members("m", {"Font"}), Contains("property Size: Real"));
    EXPECT_THAT(members("m", {}), Contains("event OnBeforePrint"));
    EXPECT_THAT(members("engine", {}), Contains("procedure NewPage"));
}

} // namespace
} // namespace harbane::reports::test
