/*
 * Exercises the designer's selection, dragging, nudging, deletion and property rows directly on a
 * TDesignDocument, without opening a window. A test loads a fixture, selects components, runs a
 * command and then reads geometry, parents or StepCount() back from the document. Selecting comes
 * first, because drags, nudges, deletions and inspector rows work on whatever is selected. Clicks
 * and drags take positions on the paper, while Bounds(), Left and Top are relative to the parent.
 * A freshly loaded document already counts one step, so a single edit brings StepCount() to 2.
 */
#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/uInspectorRows.h"
#include "reports/writer/uObjectDrag.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The expected numbers below are worked out from these values, so changing the grid, caption or
// gap means recomputing them.
const TDesignLayout Layout{.BandCaption = 18, .BandsGap = 4, .Grid = 4};

QStringList NamesOf(const std::vector<TComponent*>& components)
{
    QStringList names;
    for (const TComponent* component : components)
        names.append(component->Name);
    return names;
}

// Drags the current selection, so the caller must select first. The stop half way makes the drag
// pass through an intermediate position; the result must still depend on the two end points and
// not on the steps between them.
void Drag(TDesignDocument& document, TGrip grip, QPointF from, QPointF to)
{
    TObjectDrag drag(document, grip, from, Layout);
    drag.MoveTo((from + to) / 2);
    drag.MoveTo(to);
    drag.Finish();
}

TEST(DesignSelection, ClickShiftClickAndRubberBand)
{
    TDesignDocument document(DesignFixture());
    // "Field" lies at 10 + 20, 10 + 80 + 12 on the paper.
    ClickSelect(document, {35, 105}, false, Layout);
    EXPECT_THAT(NamesOf(document.Selection()), ElementsAre("Field"));
    ClickSelect(document, {215, 100}, true, Layout);
    EXPECT_THAT(NamesOf(document.Selection()), ElementsAre("Field", "Logo"));
    ClickSelect(document, {35, 105}, true, Layout);
    EXPECT_THAT(NamesOf(document.Selection()), ElementsAre("Logo"));

    // "Rows" covers 90 to 150 down the paper, and no object lies under this point, so the click
    // falls through to the band itself. The click at 80 below hits the 18 units of caption above
    // the band, from 72 to 90.
    ClickSelect(document, {300, 135}, false, Layout);
    EXPECT_THAT(NamesOf(document.Selection()), ElementsAre("Rows")) << "the band, below its objects";
    ClickSelect(document, {300, 80}, false, Layout);
    EXPECT_THAT(NamesOf(document.Selection()), ElementsAre("Rows")) << "its caption";

    // Touching is enough: "Field" reaches down to 122 while the rectangle ends at 110. The bands
    // under the rectangle are not taken. QPointF is spelled out because QRectF can also be built
    // from a corner and a size, and bare braces would be ambiguous.
    SelectWithin(document, {{0, 0}, QPointF(120, 110)}, false);
    EXPECT_THAT(NamesOf(document.Selection()), UnorderedElementsAre("Heading", "Field"));
    // The second corner is above and to the left of the first, so this QRectF has a negative width
    // and height, as when the user drags backwards. It must select the same as a forward one, and
    // the last argument adds to the selection.
    SelectWithin(document, {{390, 290}, QPointF(300, 215)}, true);
    EXPECT_THAT(NamesOf(document.Selection()), UnorderedElementsAre("Heading", "Field", "Loose"));
}

TEST(DesignSelection, AClickTakesTheWholeGroup)
{
    TDesignDocument document(DesignFixture());
    document.SetProperty({&Named(document, "Field"), &Named(document, "Loose")}, "Group", 3);
    ClickSelect(document, {35, 105}, false, Layout);
    EXPECT_THAT(NamesOf(document.Selection()), UnorderedElementsAre("Field", "Loose"));
}

TEST(DesignDrag, MovesSnapToTheGridAndRespectRestrictions)
{
    TDesignDocument document(DesignFixture());
    auto& field = Named(document, "Field");
    auto& logo = Named(document, "Logo");
    logo.Restrictions.DontMove = true;
    document.Select({&field, &logo});
    // Snapping applies to the object's position in its band, not to the mouse: 27.5 goes to 28 and
    // 13.2 to 12. The locked logo stays at 200 without holding back the field selected with it.
    Drag(document, TGrip::Move, {30, 100}, {37.5, 101.2});
    EXPECT_EQ(field.Bounds(), QRectF(28, 12, 80, 20)) << "20 + 7.5 and 12 + 1.2 on the grid of 4";
    EXPECT_EQ(logo.Left, 200);

    document.Select({&field});
    // Sizing snaps the moving edges rather than the size: the right edge goes from 108 to 117 and
    // snaps to 116, giving a width of 88, and the bottom goes from 32 to 35 and snaps to 36,
    // giving a height of 24.
    Drag(document, TGrip::BottomRight, PaperBounds(field).bottomRight(),
         PaperBounds(field).bottomRight() + QPointF(9, 3));
    EXPECT_EQ(field.Bounds(), QRectF(28, 12, 88, 24));
    // Pulling the left edge 500 to the right would pass the right edge and turn the width
    // negative; it is held at zero instead.
    Drag(document, TGrip::Left, PaperBounds(field).topLeft(), PaperBounds(field).topLeft() + QPointF(500, 0));
    EXPECT_EQ(field.Width, 0) << "an edge stops at the opposite one";

    field.Restrictions.DontSize = true;
    Drag(document, TGrip::Right, PaperBounds(field).topRight(), PaperBounds(field).topRight() + QPointF(40, 0));
    EXPECT_EQ(field.Width, 0);
}

TEST(DesignDrag, AGuideCatchesAnEdgeThatComesNearIt)
{
    TDesignDocument document(DesignFixture());
    auto& field = Named(document, "Field"); // 30 to 110 across the paper, 102 to 122 down it
    document.Select({&field});
    TDesignLayout guided = Layout;
    guided.VerticalGuides = {151};
    guided.HorizontalGuides = {203};
    // A guide pulls an edge only when the edge is at most a few units away after the grid has been
    // applied, here 3.
    guided.GuideReach = 3;

    TObjectDrag drag(document, TGrip::Move, {30, 100}, guided);
    // The left edge goes 39 to the right, from 20 to 59 in the band, and snaps to 60, which is 70
    // on the paper. The right edge is then at 150, one unit short of the guide, and the whole
    // object shifts by that unit.
    drag.MoveTo({69, 100});
    EXPECT_EQ(PaperBounds(field).right(), 151) << "the grid gave 70 to 150, and the guide took the right edge";
    // MoveTo counts from where the drag began, not from the last position: 20 + 30 = 50 snaps to
    // 52, or 62 on the paper. The right edge at 142 is 9 away from the guide at 151.
    drag.MoveTo({60, 182});
    EXPECT_EQ(PaperBounds(field).left(), 62) << "no guide within reach: the grid alone";
    EXPECT_EQ(PaperBounds(field).bottom(), 203) << "the grid gave 202 and the guide across the page took it";
    drag.Finish();

    // The right edge starts at 142, so 7 more makes 149, the grid gives 150 and the guide takes it
    // to 151. Here only the edge moves, so the width changes.
    TObjectDrag size(document, TGrip::Right, PaperBounds(field).topRight(), guided);
    size.MoveTo(PaperBounds(field).topRight() + QPointF(7, 0));
    EXPECT_EQ(PaperBounds(field).right(), 151) << "a handle is caught too";
    size.Finish();
}

TEST(DesignDrag, AnObjectBelongsToTheBandItIsDroppedOn)
{
    TDesignDocument document(DesignFixture());
    auto& loose = Named(document, "Loose");
    document.Select({&loose});
    const QRectF before = PaperBounds(loose);
    // Up into "Rows", whose band lies from 90 to 150 on the paper.
    Drag(document, TGrip::Move, before.topLeft(), before.topLeft() + QPointF(0, -100));
    EXPECT_EQ(loose.Parent()->Name, "Rows");
    EXPECT_EQ(PaperBounds(loose), before.translated(0, -100));

    Drag(document, TGrip::Move, PaperBounds(loose).topLeft(), PaperBounds(loose).topLeft() + QPointF(0, 120));
    EXPECT_EQ(loose.Parent()->Name, "Page1");
    document.Undo();
    document.Undo();
    // The object is looked up by name again after the undo instead of through the earlier
    // reference.
    EXPECT_EQ(Named(document, "Loose").Parent()->Name, "Page1");
    EXPECT_EQ(PaperBounds(Named(document, "Loose")), before);
}

TEST(DesignDrag, BandsCarryTheirObjectsAndStackInTheirNewOrder)
{
    TDesignDocument document(DesignFixture());
    auto& rows = Named<TBand>(document, "Rows");
    auto& title = Named<TBand>(document, "Title");
    const QPointF fieldOnBand = Named(document, "Field").Bounds().topLeft();
    document.Select({&rows});
    // Above the title: the bands swap, each below its caption and the gap.
    Drag(document, TGrip::Move, {100, 100}, {100, 20});
    EXPECT_EQ(rows.Top, 18);
    EXPECT_EQ(title.Top, 18 + 60 + 4 + 18);
    EXPECT_EQ(Named(document, "Field").Parent(), &rows);
    EXPECT_EQ(Named(document, "Field").Bounds().topLeft(), fieldOnBand);

    document.Select({&title});
    Drag(document, TGrip::Bottom, PaperBounds(title).bottomLeft(), PaperBounds(title).bottomLeft() + QPointF(0, 20));
    EXPECT_EQ(title.Height, 60);
}

TEST(DesignDrag, ArrowKeysMoveAndSizeByTheirStep)
{
    TDesignDocument document(DesignFixture());
    auto& field = Named(document, "Field");
    document.Select({&field});
    // The arrow step is used as given and skips the grid, so 20 becomes 21. The flag turns a move
    // into a resize, and the two calls make two separate steps.
    NudgeSelection(document, {1, 0}, false, Layout);
    NudgeSelection(document, {0, 4}, true, Layout);
    EXPECT_EQ(field.Bounds(), QRectF(21, 12, 80, 24)) << "one unit, off the grid";
    EXPECT_EQ(document.StepCount(), 3U);
}

TEST(DesignDelete, KeepsWhatMayNotGoAndTakesASubreportsPage)
{
    TDesignDocument document(DesignFixture());
    Named(document, "Field").Restrictions.DontDelete = true;
    document.Select({&Named(document, "Field"), &Named(document, "Loose")});
    EXPECT_TRUE(DeleteSelection(document));
    EXPECT_NE(document.Report().Find(u"Field"), nullptr);
    EXPECT_EQ(document.Report().Find(u"Loose"), nullptr);

    document.Load(FixtureWithSubreport());
    // Only the band is selected, yet the page "Inner" goes with it, and a single undo has to bring
    // back both the page and "Sub".
    document.Select({&Named(document, "Rows")});
    DeleteSelection(document);
    EXPECT_EQ(document.Report().Find(u"Inner"), nullptr);
    document.Undo();
    EXPECT_NE(document.Report().Find(u"Inner"), nullptr);
    EXPECT_NE(document.Report().Find(u"Sub"), nullptr);
}

TEST(DesignInspector, ShowsWhatTheObjectsShareAndWritesAllAsOneStep)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field"), &Named(document, "Loose"), &Named(document, "Logo")});
    const auto rows = InspectorRows(document.Selection(), TDesignerUnits::Pixels);
    // Yields an empty optional when the selection has no such row, which tells a missing property
    // apart from one with an empty or mixed value.
    const auto row = [&](const QString& name) {
        const auto found =
            std::ranges::find_if(rows, [&](const TInspectorRow& each) { return each.Property->Name == name; });
        return found == rows.end() ? std::optional<TInspectorRow>() : *found;
    };
    EXPECT_FALSE(row("Name")) << "a name belongs to one object";
    EXPECT_FALSE(row("Text")) << "the picture has none";
    ASSERT_TRUE(row("Height"));
    EXPECT_TRUE(row("Left")->Mixed);
    EXPECT_EQ(row("Frame.Width")->Text, "1");

    ApplyInspectorText(document, *row("Top")->Property, "8", TDesignerUnits::Pixels);
    EXPECT_EQ(Named(document, "Field").Top, 8);
    EXPECT_EQ(Named(document, "Logo").Top, 8);
    EXPECT_EQ(document.StepCount(), 2U);

    // The text is refused before anything is written: the value 8 stays on the objects and no step
    // is added.
    EXPECT_THROW(ApplyInspectorText(document, *row("Top")->Property, "eight", TDesignerUnits::Pixels), EConvertError);
    EXPECT_EQ(Named(document, "Loose").Top, 8);
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(DesignInspector, PositionsAndSizesAreInTheUnitsOfTheRulers)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field")});
    const TProperty& top = Named(document, "Field").Kind().Named("Top");
    // A decimal comma is accepted on input, while the text shown uses a point. 2.5 cm is 25 mm,
    // and in inches the same length reads 0.984252.
    ApplyInspectorText(document, top, "2,5", TDesignerUnits::Centimetres);
    EXPECT_DOUBLE_EQ(Named(document, "Field").Top, 25 * UnitsPerMillimetre);
    const auto text = [&](TDesignerUnits units) {
        for (const TInspectorRow& row : InspectorRows(document.Selection(), units))
            if (row.Property == &top)
                return row.Text;
        return QString();
    };
    EXPECT_EQ(text(TDesignerUnits::Centimetres), "2.5");
    EXPECT_EQ(text(TDesignerUnits::Inches), QString::number(2.5 / 2.54, 'g', 6));
    EXPECT_EQ(text(TDesignerUnits::Pixels), QString::number(25 * UnitsPerMillimetre, 'g', 6));
}

TEST(DesignInspector, RefusesANameThatIsNoIdentifierOrTaken)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field")});
    const TProperty& name = Named(document, "Field").Kind().Named("Name");
    // "logo" is refused because names are compared without regard to case and "Logo" exists.
    // Renaming "Field" to "FIELD" further down still works, since an object does not collide with
    // itself.
    for (const QString refused : {"", "Data", "logo", "2nd", "with blank"})
        EXPECT_THROW(ApplyInspectorText(document, name, refused, TDesignerUnits::Pixels), EError)
            << refused.toStdString();
    EXPECT_EQ(Named(document, "Field").Name, "Field");
    ApplyInspectorText(document, name, "FIELD", TDesignerUnits::Pixels);
    EXPECT_EQ(document.Selection().front()->Name, "FIELD");
}

} // namespace
} // namespace harbane::reports::test
