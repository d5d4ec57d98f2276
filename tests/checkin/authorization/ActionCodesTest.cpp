/*
 * Tests the action codes that people carry, from the chooser and the profile to the code editor
 * and the management page. The fixture stores A1, EPI, RUN and B. A test then queues its clicks
 * for the next window, or shows a form and works on it directly, and compares what the lists show
 * with what Stored loads back. Faults in chosen statements check that a failed save changes
 * nothing and leaves the form open for another try.
 */
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "checkin/people/actioncodes/ui/frmAddEditActionCode.h"
#include "checkin/people/actioncodes/ui/frmIndAddEditActionCodes.h"
#include "checkin/people/actioncodes/ui/frmManageActionCodes.h"
#include "tests/checkin/authorization/AuthorizationFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class ActionCodes : public TAuthorizationTest
{
protected:
    ActionCodes()
    {
        for (const auto& [code, text] :
             {std::pair("A1", "Custody"), {"EPI", "EpiPen"}, {"RUN", "Runs off"}, {"B", "Bee sting"}}) {
            EXPECT_TRUE(Codes.InsertUpdateActionCode({0, code, text, true}));
        }
    }

    // The code must be one that exists.
    int ID(const QString& code) const
    {
        return std::ranges::find(Codes.ActionCodeInfoList(), code, &TActionCode::ActionCode)->ID;
    }

    // Finds a line by its first column and makes it current, as the buttons, keys and drops act on
    // the current line. Focusing the list first lets a typed Return reach it. A missing line
    // throws, so no step goes on with a null item.
    static QTreeWidgetItem* Line(QTreeWidget& list, const QString& code)
    {
        list.setFocus();
        QTreeWidgetItem* line = list.findItems(code, Qt::MatchExactly).value(0);
        if (!line)
            throw EError("No line " + code);
        list.setCurrentItem(line);
        return line;
    }

    static QStringList Listed(const QWidget& dialog, const QString& list)
    {
        QStringList codes;
        auto& view = Find<QTreeWidget>(dialog, list);
        for (int row = 0; row < view.topLevelItemCount(); ++row)
            codes << view.topLevelItem(row)->text(0);
        return codes;
    }

    QStringList Stored(const QString& indID)
    {
        QStringList codes;
        for (const TActionCode& code : Codes.LoadIndividualActionCodes(indID))
            codes << code.ActionCode;
        return codes;
    }

    TActionCodeSystem Codes{Lobby.Data};
};
ON_BOTH_BACK_ENDS(ActionCodes);

TEST_P(ActionCodes, ChooserTakesThreeInTheirOrderByButtonKeyOrDrag)
{
    // This step is queued before the dialog exists and runs inside the EditIndividualActionCodes
    // call below, while the captured references are still alive.
    User.AtNextWindow([&](QWidget& dialog) {
        auto& form = dynamic_cast<TFormIndAddEditActionCodes&>(dialog);
        auto& available = Find<QTreeWidget>(dialog, "lvAvailable");
        auto& selected = Find<QTreeWidget>(dialog, "lvSelected");
        Line(available, "RUN");
        Click(dialog, "btnAdd");
        Line(available, "EPI");
        TypeKeys(dialog, "\n");
        Line(available, "A1");
        // Drop takes the receiving list first, then the source. Dropping on the middle of the
        // first row inserts there, so RUN, EPI becomes A1, RUN, EPI.
        form.Drop(selected, available, selected.visualItemRect(selected.topLevelItem(0)).center());
        EXPECT_EQ(Listed(dialog, "lvSelected"), (QStringList{"A1", "RUN", "EPI"}));
        EXPECT_FALSE(Find(dialog, "btnAdd").isEnabled());

        Line(available, "B");
        // B would be the fourth code: the double click is answered with a message, and the drop
        // leaves the three in place.
        User.Answers("You can only assign up to 3 actions codes to an individual.", "OK");
        emit available.itemDoubleClicked(available.currentItem(), 0);
        form.Drop(selected, available, {});
        EXPECT_EQ(Listed(dialog, "lvSelected").size(), 3);

        Line(selected, "EPI");
        // With the same list as source and target, a drop changes the order: EPI goes from third
        // to first.
        form.Drop(selected, selected, selected.visualItemRect(selected.topLevelItem(0)).center());
        EXPECT_EQ(Listed(dialog, "lvSelected"), (QStringList{"EPI", "A1", "RUN"}));
        Click(dialog, "btnSave");
    });
    ASSERT_TRUE(EditIndividualActionCodes(Codes, "Zoe Lee", Lees.Baby, nullptr));
    EXPECT_EQ(Stored(Lees.Baby), (QStringList{"EPI", "A1", "RUN"}));

    User.AtNextWindow([&](QWidget& dialog) {
        EXPECT_EQ(Listed(dialog, "lvSelected"), (QStringList{"EPI", "A1", "RUN"}));
        EXPECT_EQ(Listed(dialog, "lvAvailable"), (QStringList{"B"}));
        auto& selected = Find<QTreeWidget>(dialog, "lvSelected");
        auto& form = dynamic_cast<TFormIndAddEditActionCodes&>(dialog);
        Line(selected, "A1");
        form.Drop(Find<QTreeWidget>(dialog, "lvAvailable"), selected, {});
        {
            // Whatever the save did before this insert must be undone with it, since the three old
            // codes, A1 included, are expected back below.
            const TStatementFault fault(Lobby.Data, "insert into ciactioncodelookup");
            User.Answers("The action codes could not be saved. Nothing was changed.", "OK");
            Click(dialog, "btnSave");
        }
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "btnCancel");
    });
    EXPECT_FALSE(EditIndividualActionCodes(Codes, "Zoe Lee", Lees.Baby, nullptr));
    EXPECT_EQ(Stored(Lees.Baby), (QStringList{"EPI", "A1", "RUN"}));
}

TEST_P(ActionCodes, ProfileMayChangeCodesOnlyWithTheRightForThatPerson)
{
    ASSERT_TRUE(Codes.SaveIndividualsActionCodes(Lees.Son, {ID("B")}));
    // Ben has B stored, so the right to edit decides, even though the list passed in is empty.
    Rights.bEditIndActionCodes = false;
    User.Answers("does not allow access to change individual actions codes", "OK");
    EXPECT_EQ(EditActionCodeList(Codes, Rights, "Ben Lee", Lees.Son, {}, nullptr), std::nullopt);

    // Eve has no codes yet, so the right to assign decides for her and the edit right does not
    // help. For Ben, the edit right alone is enough afterwards.
    Rights.bAssignIndActionCodes = false;
    Rights.bEditIndActionCodes = true;
    User.Answers("does not allow access to change individual actions codes", "OK");
    EXPECT_EQ(EditActionCodeList(Codes, Rights, "Eve Lee", Lees.Daughter, {}, nullptr), std::nullopt);

    User.AtNextWindow([&](QWidget& dialog) {
        Line(Find<QTreeWidget>(dialog, "lvAvailable"), "EPI");
        Click(dialog, "btnAdd");
        Click(dialog, "btnSave");
    });
    const auto chosen =
        EditActionCodeList(Codes, Rights, "Ben Lee", Lees.Son, Codes.LoadIndividualActionCodes(Lees.Son), nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_THAT(*chosen, ElementsAre(Field(&TActionCode::ActionCode, "B"), Field(&TActionCode::ActionCode, "EPI")));
    // EditActionCodeList only hands back the choice of B and EPI; what is stored for Ben stays as
    // it was.
    EXPECT_EQ(Stored(Lees.Son), QStringList{"B"});
}

TEST_P(ActionCodes, EditedCodeMayNotTakeAnotherCodesText)
{
    const TActionCode runner = *Codes.GetActionCodeData(ID("RUN"));
    TFormAddEditActionCode dialog(Codes, runner, nullptr);
    dialog.show();
    Type(dialog, "edCodeID", "A1");
    User.Answers("The action code \"A1\" is already in use.", "OK");
    Click(dialog, "btnSave");
    // Case counts when codes are compared, so a1 is free although A1 exists.
    Type(dialog, "edCodeID", "a1");
    Find<QPlainTextEdit>(dialog, "edCodeDesc").setPlainText(QString("x\n").repeated(150));
    {
        const TStatementFault fault(Lobby.Data, "update ciactioncodes");
        User.Answers("The action codes could not be saved. Nothing was changed.", "OK");
        Click(dialog, "btnSave");
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Codes.GetActionCodeData(runner.ID)->ActionCode, "RUN");
    Click(dialog, "btnSave");
    EXPECT_EQ(dialog.result(), mrOk);
    const TActionCode* stored = Codes.GetActionCodeData(runner.ID);
    EXPECT_EQ(stored->ActionCode, "a1");
    // The typed text is 150 times x and a line break, 300 characters. Line breaks become blanks,
    // 200 characters are kept, and trimming the last blank leaves 199.
    EXPECT_EQ(stored->CodeDesc, QString("x ").repeated(100).trimmed());

    TFormAddEditActionCode blank(Codes, {.Active = true}, nullptr);
    blank.show();
    Type(blank, "edCodeID", "C");
    Find<QPlainTextEdit>(blank, "edCodeDesc").setPlainText("   ");
    User.Answers("The action code is not complete.", "OK");
    Click(blank, "btnSave");
    // Closing the question from its frame neither saves nor throws away what was typed.
    User.AtNextWindow([](QWidget& question) {
        EXPECT_THAT(TextOf(question), HasText("Do you want to save the changes to this Action Code?"));
        question.close();
    });
    Click(blank, "btnCancel");
    EXPECT_TRUE(blank.isVisible());
    EXPECT_EQ(Find<QLineEdit>(blank, "edCodeID").text(), "C");
    User.Answers("Do you want to save the changes to this Action Code?", "No, do not save the changes");
    Click(blank, "btnCancel");
    EXPECT_FALSE(blank.isVisible());
    // Renaming RUN adds no code and the discarded C was not stored, so the fixture's four remain.
    EXPECT_EQ(Codes.CountItems(), 4);
}

TEST_P(ActionCodes, DeletedCodeLeavesNobodyWithABlankPlace)
{
    ASSERT_TRUE(Codes.SaveIndividualsActionCodes(Lees.Son, {ID("A1"), ID("B")}));
    // This row points to a code that does not exist. Stored passes over it, but it counts as a
    // row, which makes 3 below.
    Data.InsertRow("ciactioncodelookup", {{"hbpersonid", Lees.Son}, {"codeid", 999}});
    TFormManageActionCodes page(Codes, Rights);
    page.show();
    // This list shows True in its first column, where Line looks, and the code in its second. Line
    // therefore serves to focus the list; its selection is cleared, and A1 is then found by column
    // 1 and made current.
    Line(Find<QTreeWidget>(page, "lviewActionCodes"), "True")->setSelected(false);
    Find<QTreeWidget>(page, "lviewActionCodes")
        .setCurrentItem(Find<QTreeWidget>(page, "lviewActionCodes").findItems("A1", Qt::MatchExactly, 1).value(0));
    {
        const TStatementFault fault(Lobby.Data, "delete from ciactioncodes");
        User.Answers("Are you sure you want to delete the Action Code A1?", "Yes, delete  the action code.");
        User.Answers("The action codes could not be saved. Nothing was changed.", "OK");
        Click(page, "btnDelete");
    }
    // The failed delete must not cost anyone a code either: A1, B and the row for 999 are all
    // still there.
    EXPECT_EQ(Stored(Lees.Son), (QStringList{"A1", "B"}));
    EXPECT_EQ(Count("ciactioncodelookup where hbpersonid = :son", {{"son", Lees.Son}}), 3);
    EXPECT_THAT(TextOf(page), HasText(" 4 Action Code(s) Listed"));

    User.Answers("Are you sure you want to delete the Action Code A1?", "Yes, delete  the action code.");
    // A1 is still the current line after the failure, so the second try needs no new choice.
    Click(page, "btnDelete");
    EXPECT_EQ(Stored(Lees.Son), QStringList{"B"});
    EXPECT_EQ(Count("ciactioncodelookup where codeid = :id", {{"id", ID("B")}}), 1);
    EXPECT_THAT(TextOf(page), HasText(" 3 Action Code(s) Listed"));

    Rights = NoRights;
    TFormManageActionCodes locked(Codes, Rights);
    locked.show();
    for (const QString button : {"btnAdd", "btnEdit", "btnDelete", "btnPrint"})
        EXPECT_FALSE(Find(locked, button).isEnabled()) << button.toStdString();
    User.Answers("does not allow access to change actions codes", "OK");
    auto& list = Find<QTreeWidget>(locked, "lviewActionCodes");
    // A double click does not pass through the disabled buttons, so it needs a refusal of its own.
    // The signal is emitted directly to reach that path.
    emit list.itemDoubleClicked(list.topLevelItem(0), 0);
}

} // namespace
} // namespace harbane::test
