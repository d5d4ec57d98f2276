/*
 * Checks the commands that arrange selected objects in the report designer: aligning, grouping,
 * stacking and selecting all. ThreeObjects builds a new document for each test or case, with
 * bounds chosen so that the expected places can be worked out by hand. A test selects objects,
 * runs a command on the document and looks the objects up again by name. The order of selection
 * matters, because the first object selected is the one the others follow.
 */
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uDesignGeometry.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

using enum TObjectAlignment;

/// Three objects on "Rows": A at 0, 0 (40 × 10), B at 30, 20 (20 × 20), C at 100, 5 (10 × 30).
TDesignDocument ThreeObjects()
{
    // Rows already holds objects from the fixture; the three memos are added after them. The
    // reference to the band is used only until the report moves into the document.
    auto report = DesignFixture();
    TComponent& rows = *report.Find(u"Rows");
    for (const auto& [name, bounds] : {std::pair{"A", QRectF(0, 0, 40, 10)}, std::pair{"B", QRectF(30, 20, 20, 20)},
                                       std::pair{"C", QRectF(100, 5, 10, 30)}}) {
        auto memo = CreateComponent(*FindKind(u"Memo"));
        memo->Name = name;
        memo->SetBounds(bounds);
        rows.Insert(std::move(memo));
    }
    return TDesignDocument(std::move(report));
}

TEST(DesignArrange, AlignmentsFollowTheFirstSelected)
{
    // A is selected first and sets the measure. For Rights its right edge is 40, so B goes to 40 -
    // 20 = 20 and C to 40 - 10 = 30. Bottoms may push objects above the band: 10 - 30 = -20 for C.
    // SpaceHorizontally spaces the left edges evenly, not the gaps: 0, 50, 100.
    // CentreInBandVertically brings each centre to 30, for A by 25 + 5.
    const std::vector<std::pair<TObjectAlignment, std::array<QRectF, 3>>> cases{
        {Lefts, {QRectF(0, 0, 40, 10), QRectF(0, 20, 20, 20), QRectF(0, 5, 10, 30)}},
        {Rights, {QRectF(0, 0, 40, 10), QRectF(20, 20, 20, 20), QRectF(30, 5, 10, 30)}},
        {Bottoms, {QRectF(0, 0, 40, 10), QRectF(30, -10, 20, 20), QRectF(100, -20, 10, 30)}},
        {HorizontalCentres, {QRectF(0, 0, 40, 10), QRectF(10, 20, 20, 20), QRectF(15, 5, 10, 30)}},
        {SameHeight, {QRectF(0, 0, 40, 10), QRectF(30, 20, 20, 10), QRectF(100, 5, 10, 10)}},
        {SpaceHorizontally, {QRectF(0, 0, 40, 10), QRectF(50, 20, 20, 20), QRectF(100, 5, 10, 30)}},
        {CentreInBandVertically, {QRectF(0, 25, 40, 10), QRectF(30, 20, 20, 20), QRectF(100, 15, 10, 30)}},
    };
    for (const auto& [alignment, expected] : cases) {
        // A new document for each case, so that one alignment neither starts from the result of
        // another nor adds to its step count.
        TDesignDocument document = ThreeObjects();
        document.Select({&Named(document, "A"), &Named(document, "B"), &Named(document, "C")});
        EXPECT_TRUE(AlignObjects(document, alignment));
        EXPECT_EQ(Named(document, "A").Bounds(), expected[0]) << int(alignment);
        EXPECT_EQ(Named(document, "B").Bounds(), expected[1]) << int(alignment);
        EXPECT_EQ(Named(document, "C").Bounds(), expected[2]) << int(alignment);
        EXPECT_EQ(document.StepCount(), 2U);
    }
}

TEST(DesignArrange, ObjectsThatMayNotMoveStay)
{
    TDesignDocument document = ThreeObjects();
    Named(document, "B").Restrictions.DontMove = true;
    document.Select({&Named(document, "A"), &Named(document, "B"), &Named(document, "C")});
    // The top of A is 0. B keeps its 20, and its restriction does not hold back C, which still
    // goes from 5 to 0.
    AlignObjects(document, Tops);
    EXPECT_EQ(Named(document, "B").Top, 20);
    EXPECT_EQ(Named(document, "C").Top, 0);
}

TEST(DesignArrange, GroupsStackingAndSelectAll)
{
    TDesignDocument document = ThreeObjects();
    document.Select({&Named(document, "A"), &Named(document, "C")});
    GroupSelection(document);
    EXPECT_GT(Named(document, "A").Group, 0);
    EXPECT_EQ(Named(document, "A").Group, Named(document, "C").Group);
    // Works on the selection that grouping has left in place, A and C; group 0 means no group.
    UngroupSelection(document);
    EXPECT_EQ(Named(document, "C").Group, 0);

    document.Select({&Named(document, "A")});
    BringToFront(document);
    // The last child is the one in front and the first lies at the back, so stacking is a matter
    // of order among the band's children.
    EXPECT_EQ(Named(document, "Rows").Children().back()->Name, "A");
    SendToBack(document);
    EXPECT_EQ(Named(document, "Rows").Children().front()->Name, "A");

    SelectAll(document);
    EXPECT_EQ(document.Selection().size(), 5U) << "all that the band of the one selected object holds";
    // Selecting the band itself yields what it holds, here just Heading, and not the band.
    document.Select({&Named(document, "Title")});
    SelectAll(document);
    EXPECT_THAT(document.Selection(), testing::ElementsAre(&Named(document, "Heading")));
    // With objects from two different bands selected, the choice widens from one band to the whole
    // page.
    document.Select({&Named(document, "A"), &Named(document, "Heading")});
    SelectAll(document);
    EXPECT_EQ(document.Selection().size(), 7U) << "the page's objects, not the bands";
}

} // namespace
} // namespace harbane::reports::test
