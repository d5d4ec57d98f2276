/*
 * Checks copying and pasting report objects. A selection becomes bytes, and the bytes are pasted
 * into the same document or into another one. Both tests build on the shared fixture report, take
 * the number pasted from the call and read the pasted objects from the document's new selection.
 */
#include "reports/writer/uDesignClipboard.h"
#include "tests/reports/writer/DesignFixture.h"

namespace harbane::reports::test {
namespace {

const TDesignLayout Layout{.Grid = 4};

TEST(DesignClipboard, PastedObjectsGetFreeNamesAndTheirPlaceOnThePaper)
{
    TDesignDocument document(DesignFixture());
    document.Select({&Named(document, "Field"), &Named(document, "Loose")});
    const QByteArray copied = CopySelection(document);
    const QRectF fieldOnPaper = PaperBounds(Named(document, "Field"));

    ASSERT_EQ(Paste(document, copied, Layout), 2);
    ASSERT_EQ(document.Selection().size(), 2U);
    const TComponent& field = *document.Selection()[0];
    EXPECT_EQ(field.Name, "Memo1");
    EXPECT_EQ(document.Selection()[1]->Name, "Memo2");
    EXPECT_EQ(field.Parent()->Name, "Rows");
    // The bounds were taken before the paste, so equality means that the copy lies exactly over
    // its original.
    EXPECT_EQ(PaperBounds(field), fieldOnPaper);
    EXPECT_EQ(document.StepCount(), 2U);
}

TEST(DesignClipboard, ABandComesWithItsObjectsIntoAnotherReport)
{
    TDesignDocument source(DesignFixture());
    source.Select({&Named(source, "Rows"), &Named(source, "Field")});
    const QByteArray copied = CopySelection(source);

    auto report = DesignFixture();
    report.Find(u"Title")->Name = "Header";
    TDesignDocument target(std::move(report));
    ASSERT_EQ(Paste(target, copied, Layout), 1) << "the field comes with its band, not beside it";
    const TComponent& band = *target.Selection().front();
    EXPECT_EQ(band.Name, "MasterData1");
    EXPECT_EQ(band.Children().size(), 2U);
    EXPECT_NE(target.Report().Find(u"Memo1"), nullptr);
    EXPECT_NE(target.Report().Find(u"Picture1"), nullptr);

    EXPECT_THROW(Paste(target, "not objects", Layout), EError);
    // One good paste also left two steps in the test above, so the paste that threw added none.
    EXPECT_EQ(target.StepCount(), 2U);
}

} // namespace
} // namespace harbane::reports::test
