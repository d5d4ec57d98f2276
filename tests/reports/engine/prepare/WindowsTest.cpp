/*
 * Prepares reports with their windows on screen while a TUser or a data set plays the person in
 * front of them. The reactions are registered first, because PrepareWithWindows returns only when
 * the windows are done with; its outcome, error text or pages are then checked.
 */
#include "reports/engine/prepare/ui/uPrepareWindows.h"
#include "tests/reports/engine/prepare/Reports.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace harbane::reports::test {
namespace {

using testing::AllOf;
using testing::Not;

TEST(PrepareWindows, WhatIsEnteredInADialogPageReachesThePages)
{
    const auto roster = TReportTemplate::LoadFromFile(ExampleFile("roster.fr3"));
    TUser user;
    user.AtNextWindow([](QWidget& dialog) {
        Type(dialog, "Heading", "Easter [Sunday]");
        Find<QComboBox>(dialog, "Marking").setCurrentText("Draft");
        Click(dialog, "ShowPayments");
        Click(dialog, "OK");
    });
    // The brackets have to come out as typed: entered text is a value, not an expression to
    // evaluate.
    EXPECT_THAT(TextsOf(PrepareWithWindows(roster, ExampleData()).TakePages()).join(u'|'),
                AllOf(HasText("Easter [Sunday]"), HasText("DRAFT"), HasText("$1,328.25"), Not(HasText("Summer camp"))));

    user.Answers("Room Roster", "Cancel");
    EXPECT_EQ(PrepareWithWindows(roster, ExampleData()).Outcome, TPrepareOutcome::Cancelled);
}

TEST(PrepareWindows, AHandlerChangesTheDialogAndItsErrorEndsTheReport)
{
    // The first press only changes the caption. The second finds 'Again' and sets the width to -1,
    // which fails, so the button must show its new caption for the click below to find it.
    const TReportTemplate report = ReportOf(
        Script(
            "procedure Pressed; begin if B.Caption = 'Again' then B.Width := -1; B.Caption := 'Again' end; begin end.")
        + "<DialogPage><Button Name='B' Width='90' Height='30' Caption='First' OnClick='Pressed'/></DialogPage>");
    for (const bool silent : {true, false}) {
        TUser user;
        user.AtNextWindow([](QWidget& dialog) {
            Click(dialog, "First");
            Click(dialog, "Again");
        });
        // A silent run shows no message window, so an answer is prepared only for the other run.
        // The error text has to be there in both.
        if (!silent)
            user.Answers("not a possible value for Width", "OK");
        EXPECT_THAT(PrepareWithWindows(report, {}, {.Silent = silent}).ErrorText(), HasText("B: "));
    }
}

/// Presses the wait window's button when the engine next asks for a value.
class TImpatientUser : public TTableDataSet
{
public:
    TImpatientUser() : TTableDataSet("T", TableFromXml("<Table Version='1'><Field Name='F'/><Row/></Table>")) {}

    QVariant Value(int, int) const override
    {
        // The click happens in the middle of a read by the script, which shows that cancelling
        // works while a script is running.
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && TextOf(*window).contains("Preparing page 1"))
                Click(*window, "Cancel");
        return {};
    }
};

TEST(PrepareWindows, TheWaitWindowCancelsALongPreparation)
{
    TDataSetList data;
    data.Add(std::make_shared<TImpatientUser>());
    // The field is always null, so the loop never ends by its own condition.
    const TReportTemplate endless = ReportOf(Script("begin while IsNull(<T.\"F\">) do; end."));
    EXPECT_EQ(PrepareWithWindows(endless, data, {.Silent = true}).Outcome, TPrepareOutcome::Cancelled);
}

} // namespace
} // namespace harbane::reports::test
