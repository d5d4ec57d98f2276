/*
 * Checks the undo history of a design document, largely by comparing whole template files. Edits
 * reach the document through SetProperty, through a TDesignEdit that ends in Commit, or through a
 * TObjectDrag that ends in Finish or Cancel. The tests then step with Undo and Redo and compare
 * the result with bytes or values known from before. StepCount counts the loaded state too, so a
 * fresh document stands at 1 and the first edit makes it 2.
 */
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uInspectorRows.h"
#include "reports/writer/uObjectDrag.h"
#include "tests/reports/writer/DesignFixture.h"

#include <QSignalSpy>

namespace harbane::reports::test {
namespace {

const TDesignLayout Layout{.Grid = 4};

/// The edits of a long session, each one user action.
std::vector<std::function<void(TDesignDocument&)>> MixedEdits()
{
    // Every edit looks its objects up by name when it runs, and the order matters: Loose is gone
    // after the third edit and Heading becomes Greeting in the sixth, so an edit that needs either
    // name has to come before that.
    return {
        [](TDesignDocument& d) {
            d.SetProperty({&Named(d, "Field"), &Named(d, "Heading")}, "Font.Bold", true);
        },
        [](TDesignDocument& d) {
            d.Select({&Named(d, "Field")});
            TObjectDrag drag(d, TGrip::Move, {50, 110}, Layout);
            for (int step = 1; step <= 10; ++step)
                drag.MoveTo({50.0 + step * 3, 110.0 - step * 5});
            drag.Finish();
        },
        [](TDesignDocument& d) {
            TDesignEdit edit(d);
            edit.Remove(Named(d, "Loose"));
            edit.Commit();
        },
        [](TDesignDocument& d) {
            TDesignEdit edit(d);
            auto memo = CreateComponent(*FindKind(u"Memo"));
            memo->Name = "Added";
            memo->SetBounds({8, 8, 40, 12});
            Named(d, "Rows").Insert(std::move(memo));
            edit.Commit();
        },
        [](TDesignDocument& d) { d.SetProperty({&Named(d, "Logo")}, "Left", 120); },
        [](TDesignDocument& d) { d.SetProperty({&Named(d, "Heading")}, "Name", "Greeting"); },
        [](TDesignDocument& d) {
            d.Select({&Named(d, "Rows")});
            TObjectDrag drag(d, TGrip::Move, {100, 100}, Layout);
            drag.MoveTo({100, 20});
            drag.Finish();
        },
        [](TDesignDocument& d) {
            TDesignEdit edit(d);
            TReportTemplate& report = edit.Report();
            // Styles belong to the report itself and not to one of its objects, so it is the
            // report that is touched before the list grows.
            edit.Touch(report);
            report.Styles.push_back({});
            report.Styles.back().Name = "Shaded";
            edit.Commit();
        },
    };
}

TEST(DesignUndo, UndoingEveryEditGivesTheLoadedTemplateAndRedoingGivesTheEditedOne)
{
    TDesignDocument document(DesignFixture());
    std::vector<QByteArray> states{FileOf(document)};
    for (const auto& edit : MixedEdits()) {
        edit(document);
        states.push_back(FileOf(document));
        // Two equal neighbours would let the undo and redo loops pass without proving anything for
        // that step.
        ASSERT_NE(states.back(), states[states.size() - 2]) << "an edit changed nothing";
    }
    ASSERT_EQ(document.StepCount(), states.size());

    // Step 8 is undone first and must give states[7]; the loop stops above 0 because states[0] is
    // the loaded file and has no step before it.
    for (size_t step = states.size() - 1; step > 0; --step) {
        document.Undo();
        EXPECT_EQ(FileOf(document), states[step - 1]) << "after undoing step " << step;
    }
    EXPECT_FALSE(document.CanUndo());
    for (size_t step = 1; step < states.size(); ++step) {
        document.Redo();
        EXPECT_EQ(FileOf(document), states[step]) << "after redoing step " << step;
    }
    EXPECT_FALSE(document.CanRedo());
}

TEST(DesignUndo, AWholeDragIsOneStepAndACancelledOneLeavesNothing)
{
    TDesignDocument document(DesignFixture());
    const QByteArray loaded = FileOf(document);
    document.Select({&Named(document, "Field"), &Named(document, "Logo")});
    {
        TObjectDrag drag(document, TGrip::Move, {0, 0}, Layout);
        for (int step = 0; step < 20; ++step)
            drag.MoveTo({step * 2.0, step * 1.0});
        drag.Cancel();
    }
    EXPECT_EQ(FileOf(document), loaded);
    EXPECT_EQ(document.StepCount(), 1U);
    EXPECT_FALSE(document.IsModified());

    // Nothing is selected again here, so this drag moves the two objects chosen before the
    // cancelled one.
    TObjectDrag drag(document, TGrip::Move, {0, 0}, Layout);
    for (int step = 0; step < 20; ++step)
        drag.MoveTo({step * 2.0, step * 1.0});
    drag.Finish();
    EXPECT_EQ(document.StepCount(), 2U);
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    EXPECT_EQ(FileOf(document), loaded);
}

TEST(DesignUndo, AnEditThatFailsHalfwayLeavesTheTemplateAsItWas)
{
    TDesignDocument document(DesignFixture());
    const QByteArray loaded = FileOf(document);
    auto& field = Named(document, "Field");
    // Field comes first and has a Text, while the band Title makes the call throw, so a change
    // made to Field by then must not stay.
    EXPECT_THROW(document.SetProperty({&field, &Named(document, "Title")}, "Text", "changed"), EError);
    EXPECT_EQ(FileOf(document), loaded);
    EXPECT_EQ(document.StepCount(), 1U);
}

TEST(DesignUndo, StepsSharePicturesAndUnchangedObjects)
{
    TDesignDocument document(DesignFixture());
    const QByteArray& loaded = Named<TPictureView>(document, "Logo").Image.Bytes();
    // The address of the picture data is kept, since equal bytes could also be a copy; constData
    // does not detach a shared QByteArray.
    const char* const bytes = loaded.constData();

    // The values run from 100 to 149 and none repeats the one before, so each call is a step and
    // fifty undos lead back to the loaded Left of 200.
    for (int step = 0; step < 50; ++step)
        document.SetProperty({&Named(document, "Logo")}, "Left", 100 + step);
    for (int step = 0; step < 50; ++step)
        document.Undo();

    EXPECT_EQ(Named<TPictureView>(document, "Logo").Image.Bytes().constData(), bytes);
    EXPECT_EQ(Named(document, "Logo").Left, 200);
}

TEST(DesignUndo, UndoLeavesTheScriptAsTheEditorHasIt)
{
    TDesignDocument document(DesignFixture());
    document.SetProperty({&Named(document, "Field")}, "Text", "changed");
    {
        TDesignEdit edit(document);
        edit.Report().Script = "begin Set('A', 1) end.";
        edit.Commit();
    }
    // One undo is enough to bring back the old Text, so the commit that wrote only the script made
    // no step of its own.
    document.Undo();
    EXPECT_EQ(document.Report().Script, "begin Set('A', 1) end.");
    EXPECT_EQ(Named<TTextView>(document, "Field").Text, "[Kids.\"Name\"]");
}

TEST(DesignUndo, UndoFindsThePageAndTheSelectionAgain)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field")});
    {
        TDesignEdit edit(document);
        edit.Remove(Named(document, "Field"));
        edit.Commit();
    }
    EXPECT_TRUE(document.Selection().empty());
    document.Undo();
    ASSERT_NE(document.Page(), nullptr);
    EXPECT_EQ(document.Page()->Name, "Page1");
    EXPECT_NE(document.Report().Find(u"Field"), nullptr);
}

TEST(DesignUndo, EveryStepAnnouncesItselfOnce)
{
    TDesignDocument document(DesignFixture());
    // The spies are attached after loading, so they count the signals of the edits alone.
    QSignalSpy changed(&document, &TDesignDocument::Changed);
    QSignalSpy modified(&document, &TDesignDocument::ModifiedChanged);
    document.SetProperty({&Named(document, "Field"), &Named(document, "Heading"), &Named(document, "Loose")},
                         "Font.Size", 14);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(modified.count(), 1);
    document.SetProperty({&Named(document, "Field")}, "Font.Size", 14);
    EXPECT_EQ(document.StepCount(), 2U) << "a change to the same value is no step";
}

} // namespace
} // namespace harbane::reports::test
