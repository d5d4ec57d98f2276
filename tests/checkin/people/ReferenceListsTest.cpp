/*
 * Checks that allergies, special needs and drop-off items can be added, renamed, listed and
 * deleted, on both database back ends. The tests write through the list functions and read the
 * lists back. A row planted directly in a person's table makes an item count as in use, which must
 * block its deletion.
 */
#include "checkin/people/lists/ciReferenceLists.h"
#include "tests/support/TestDatabase.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::IsEmpty;

class ReferenceLists : public TDatabaseTest
{
protected:
    // Starts from an empty table, because the last test counts all rows of cireference and expects
    // just the one that was kept.
    ReferenceLists() { Data.Execute("delete from cireference"); }
};
ON_BOTH_BACK_ENDS(ReferenceLists);

TEST_P(ReferenceLists, AllergyThatAChildHasIsNotDeleted)
{
    const QString nuts = InsertAllergyItem(Data, "Nuts", "admin").value();
    const QString eggs = InsertAllergyItem(Data, "Egs", "admin").value();
    UpdateAllergyItem(Data, eggs, "Eggs", "admin");
    Data.InsertRow("csattr", {{"ind_id", "1"}, {"tbl_name", "udf3"}, {"tbl_id", nuts}});
    // ElementsAre checks the order too: Eggs was inserted after Nuts but comes first, so the list
    // does not follow insertion order.
    EXPECT_THAT(LoadRefTableListBox(Data, AllergyTable),
                ElementsAre(TRefTableEntry{eggs, "Eggs"}, TRefTableEntry{nuts, "Nuts"}));

    EXPECT_EQ(DeleteAllergyItem(Data, AllergyTable, nuts), TDeleteItemResult::InUse);
    EXPECT_EQ(DeleteAllergyItem(Data, AllergyTable, eggs), TDeleteItemResult::Deleted);
    EXPECT_THAT(LoadRefTableListBox(Data, AllergyTable), ElementsAre(TRefTableEntry{nuts, "Nuts"}));
}

TEST_P(ReferenceLists, FailedInsertIsNotReportedAsAdded)
{
    {
        const TStatementFault fault(Data, "insert");
        EXPECT_EQ(InsertAllergyItem(Data, "Nuts", "admin"), std::nullopt);
    }
    EXPECT_THAT(LoadRefTableListBox(Data, AllergyTable), IsEmpty());

    // A statement that fails gives nullopt, while a lost connection has to surface as an exception
    // instead of looking like an ordinary failed insert.
    const TStatementFault fault(Data, "insert", TDatabaseFailure::ConnectionLost);
    EXPECT_THROW(std::ignore = InsertAllergyItem(Data, "Nuts", "admin"), EDatabaseError);
}

TEST_P(ReferenceLists, NeedsAndItemsStayApartAndAreKeptWhileInUse)
{
    const int need = InsertReferenceItem(Data, TReferenceKind::SpecialNeed, "Wheelchair", false);
    const int bag = InsertReferenceItem(Data, TReferenceKind::DropOffItem, "Sack", false);
    UpdateReferenceItem(Data, bag, "Diaper Bag", true);
    // The typeid has to match the item's kind: 4 goes with DropOffItem, so person 1 has the bag
    // but no special need.
    Data.InsertRow("ciattributes", {{"hbpersonid", "1"}, {"referenceid", bag}, {"typeid", 4}});

    const TReferenceItem diaperBag{bag, "Diaper Bag", true};
    EXPECT_THAT(LoadReferenceItemsByKind(Data, TReferenceKind::DropOffItem), ElementsAre(diaperBag));
    EXPECT_THAT(LoadPersonReferenceItems(Data, "1", TReferenceKind::DropOffItem), ElementsAre(diaperBag));
    EXPECT_THAT(LoadPersonReferenceItems(Data, "1", TReferenceKind::SpecialNeed), IsEmpty());

    EXPECT_EQ(DeleteReferenceItem(Data, bag), TDeleteItemResult::InUse);
    EXPECT_EQ(DeleteReferenceItem(Data, need), TDeleteItemResult::Deleted);
    EXPECT_EQ(Count("cireference"), 1);
}

} // namespace
} // namespace harbane::test
