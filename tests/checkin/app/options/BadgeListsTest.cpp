/*
 * Edits the allergy, special needs and drop-off item lists on the name badge page, on both back
 * ends. Allergies are rows of csreftbl, while the other two lists share cireference and are told
 * apart by typeid. Each test queues the answers to the coming boxes, clicks the button that raises
 * them, and then compares the rows shown with the rows stored. The edits reach the database at
 * once, without the window's Save button. The last test turns to the church name on another page.
 */
#include "checkin/people/lists/ciReferenceLists.h"
#include "common/ui/VXActions.h"
#include "tests/checkin/app/options/OptionsWindow.h"
#include "tests/support/TestDatabase.h"

#include <QScopedValueRollback>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using enum TOptionsPageIndex;
using testing::ElementsAre;
using testing::IsEmpty;

// TDatabaseTest must stay the first base: it supplies Data, which has to exist before
// TOptionsStation is given it.
class BadgeLists : public TDatabaseTest, public TOptionsStation
{
protected:
    BadgeLists() : TOptionsStation(Data)
    {
        // Both tables start empty because the tests count their whole contents.
        Data.Execute("delete from cireference");
        Data.Execute("delete from csreftbl");
    }

    /// Clicks Add or Edit, and answers the input box.
    void Enter(QWidget& list, const QString& button, const QString& text, const QString& refusal = {})
    {
        // The input box comes first and the refusal after it, and both are queued before the click
        // that opens the box. The line break accepts the entry.
        User.AtNextWindow([=](QWidget& box) { TypeKeys(box, text + '\n'); });
        if (!refusal.isEmpty())
            User.Answers(refusal, "OK");
        Click(list, button);
    }

    // Joins the first two columns and trims the result, so "Bag" with "Yes" gives "Bag Yes", and a
    // row with an empty second column gets no trailing space.
    static QStringList Rows(const QWidget& list)
    {
        QStringList rows;
        for (QTreeWidgetItemIterator row(&Find<QTreeWidget>(list, "items")); *row; ++row)
            rows += ((*row)->text(0) + ' ' + (*row)->text(1)).trimmed();
        return rows;
    }
};
ON_BOTH_BACK_ENDS(BadgeLists);

TEST_P(BadgeLists, EveryListIsEditedAtOnceAndRefusesDuplicates)
{
    // Stored is the part of a query after "from", in the form that Count takes.
    const struct
    {
        QString Name;
        QString Duplicate;
        QString Yes;
        QString Stored;
    } lists[] = {
        {"allergies", "The allergy ZINC is already in the allergy list.", "Yes, delete the allergy.",
         "csreftbl where tbl_name = 'UDF3' and descs = 'Zinc'"},
        {"specialNeeds", "The Special Needs ZINC is already in the Special Needs list.",
         "Yes, delete the Special Needs.", "cireference where typeid = 1 and description = 'Zinc'"},
        {"dropOffItems", "The item ZINC is already in the item list.", "Yes, delete the item.",
         "cireference where typeid = 4 and description = 'Zinc'"},
    };
    // False, since the window is closed without Save, although the edits inside it are already
    // stored.
    EXPECT_FALSE(Open(NameBadge, [&](QWidget& window) {
        for (const auto& [name, duplicate, yes, stored] : lists) {
            SCOPED_TRACE(name.toStdString());
            QWidget& list = Find(window, name);
            EXPECT_FALSE(Find(list, "delete").isEnabled());

            // Changing zinc to Zinc is accepted because an entry is not a duplicate of itself.
            // ZINC is then refused, both as a new entry and as a new name for Apple. After that
            // refusal Apple is still the current row, so Delete asks about Apple and Zinc remains.
            Enter(list, "Add", "zinc");
            Enter(list, "Edit", "Zinc");
            Enter(list, "Add", "ZINC", duplicate);
            Enter(list, "Add", "Apple");
            Enter(list, "Edit", "ZINC", duplicate);
            User.Answers("Apple?", yes);
            Click(list, "Delete");

            EXPECT_THAT(Rows(list), ElementsAre(HasText("Zinc")));
            EXPECT_EQ(Count(stored), 1);
        }
        EXPECT_FALSE(Find(window, "save").isEnabled());
    }));
    // One Zinc is left in each of the three lists.
    EXPECT_EQ(Count("cireference") + Count("csreftbl"), 3);
}

TEST_P(BadgeLists, PrintTagAloneCanBeChanged)
{
    // Two items of the same name go straight into the table. A duplicate check that also ran for
    // an unchanged name would refuse the edit below.
    InsertReferenceItem(Data, TReferenceKind::DropOffItem, "Bag", false);
    InsertReferenceItem(Data, TReferenceKind::DropOffItem, "Bag", false);
    Open(NameBadge, [&](QWidget& window) {
        QWidget& list = Find(window, "dropOffItems");
        auto& items = Find<QTreeWidget>(list, "items");
        items.setCurrentItem(items.topLevelItem(0));
        User.AtNextWindow([](QWidget& box) {
            Click(box, "Print Tag");
            TypeKeys(box, "\n");
        });
        Click(list, "Edit");
        // The rows have equal names, so their order is left open; just one of them may have
        // changed.
        EXPECT_THAT(Rows(list), testing::UnorderedElementsAre("Bag Yes", "Bag No"));
    });
}

TEST_P(BadgeLists, WhatAChildHasIsNotDeletedEvenWhenItIsGivenDuringTheQuestion)
{
    Open(NameBadge, [&](QWidget& window) {
        QWidget& allergies = Find(window, "allergies");
        Enter(allergies, "Add", "Nuts");
        // The allergy is assigned after the list was filled, so the refusal has to come from the
        // database and not from what the window remembers.
        Data.InsertRow(
            "csattr",
            {{"ind_id", "1"}, {"tbl_name", "UDF3"}, {"tbl_id", Data.QueryValue("select tbl_id from csreftbl")}});
        User.Answers("The item \"Nuts\" has been assigned", "OK");
        Click(allergies, "Delete");

        QWidget& needs = Find(window, "specialNeeds");
        Enter(needs, "Add", "Wheelchair");
        // The assignment is made while the question is open. A check done just before asking would
        // miss it, so the refusal must still come after the Yes.
        User.AtNextWindow([&](QWidget& question) {
            Data.Execute(
                "insert into ciattributes (hbpersonid, referenceid, typeid) select '1', rec_id, 1 from cireference");
            Click(question, "Yes, delete the Special Needs.");
        });
        User.Answers("The item \"Wheelchair\" has been assigned", "OK");
        Click(needs, "Delete");
    });
    // The allergy and the special need are both still stored.
    EXPECT_EQ(Count("cireference") + Count("csreftbl"), 2);
}

TEST_P(BadgeLists, FailedWriteIsToldAndNotListedAndOnlyALostConnectionEndsTheSession)
{
    int prompts = 0;
    // The handler belongs to a shared instance, so the previous one is put back when the test
    // ends.
    const QScopedValueRollback<std::function<void(const EDatabaseError&)>> handler(
        TActionGuard::Instance().DatabaseErrorHandler, [&](const EDatabaseError&) { ++prompts; });
    const QString failure = "An error occurred while accessing the Check-In database.";

    Open(NameBadge, [&](QWidget& window) {
        // These two lists cover both tables. The fault lives for one pass of the loop and is gone
        // before the next begins.
        for (const char* name : {"allergies", "specialNeeds"}) {
            const TStatementFault fault(Data, "insert");
            Enter(Find(window, name), "Add", "Nuts", failure);
            EXPECT_THAT(Rows(Find(window, name)), IsEmpty());
        }
        // An ordinary failure is told by the window itself and does not reach the shared handler.
        EXPECT_EQ(prompts, 0);

        // A lost connection gives the same message, but also calls the shared handler, once.
        const TStatementFault fault(Data, "insert", TDatabaseFailure::ConnectionLost);
        Enter(Find(window, "allergies"), "Add", "Nuts", failure);
        EXPECT_EQ(prompts, 1);
    });
}

TEST_P(BadgeLists, ChurchNameComesFromTheDatabaseWithoutCountingAsAChange)
{
    Open(Miscellaneous, [&](QWidget& window) {
        EXPECT_THAT(TextOf(window), HasText("Welcome to Our Church"));
        // Filling the field with the name from the database must not enable Save.
        EXPECT_FALSE(Find(window, "save").isEnabled());
    });
}

} // namespace
} // namespace harbane::test
