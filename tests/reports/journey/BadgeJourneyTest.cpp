// From "Copy Report" in the report manager, through the report writer, to the badge that a check-in prints.

#include "reports/engine/template/uTextViews.h"
#include "reports/engine/template/uViews.h"
#include "reports/manager/ui/frmReportManager.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "tests/reports/journey/JourneyFixture.h"
#include "tests/support/TestPdf.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QTableWidget>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace reports;
using namespace testing;

// Adds nothing to TReportJourney but a suite name of its own; the manager's user, the printer and
// the lobby all come from that fixture's constructor.
class BadgeJourney : public TReportJourney
{
};
ON_BOTH_BACK_ENDS(BadgeJourney);

TEST_P(BadgeJourney, ACopiedBadgeGetsAFieldALogoABarcodeAndAHighlightAndPrintsThemAtCheckIn)
{
    // The church calls the preferred name "Goes By", and Zoe goes by Zozo.
    Data.Execute("update cstable set descs = 'Goes By' where field_name = 'CSIND->PREFERNAME'");
    // Differs from the first name, so "Zozo" on the printed badge can only come from the field
    // dropped below, not from the template's own name line.
    Data.Execute("update csind set prefername = 'Zozo' where ind_id = :id", {{"id", Lees.Baby}});

    // Each handler is registered before the step that opens its window: this one before
    // RunReportManager, and the writer's and the editors' further in before the click that brings
    // them up.
    User.AtNextWindow([&](QWidget& window) {
        CopyReport(
            window, "Name Badges", "Name Badge 4x2 Style 1", "Our Badge", "With the code to scan",
            [&](QWidget& window) {
                auto& writer = dynamic_cast<TReportWriterWindow&>(window);
                TDesignerWorkspace& workspace = writer.Workspace();
                const TDesignDocument& document = writer.Document();
                // Object bounds are in paper units, while mouse events need the workspace's own
                // pixels, so every position below passes through here.
                const auto at = [&](const QPointF& paper) { return workspace.FromPaper(paper).toPoint(); };

                // The note gives up the right of its line, and the barcode takes it.
                const QRectF note = PaperBounds(*document.Report().Find(u"Note"));
                // The click selects the note first, so that the drag below takes hold of its right
                // edge and resizes it.
                QTest::mouseClick(&workspace, Qt::LeftButton, {}, at(note.center()));
                const QPointF grip(note.right(), note.center().y());
                Drag(workspace, at(grip), at(grip - QPointF(150, 0)));
                // `note` still holds the bounds from before the drag. Of the 150 units dragged,
                // more than 140 must arrive, which leaves a little room for rounding: a right edge
                // at 400 has to end below 260.
                ASSERT_LT(PaperBounds(*document.Report().Find(u"Note")).right(), note.right() - 140);

                // The needs line gives up its right too, for the field that the data tree shows in the church's words.
                const QRectF needs = PaperBounds(*document.Report().Find(u"Needs"));
                QTest::mouseClick(&workspace, Qt::LeftButton, {}, at(needs.center()));
                const QPointF needsGrip(needs.right(), needs.center().y());
                Drag(workspace, at(needsGrip), at(needsGrip - QPointF(150, 0)));
                auto& fields = Find<QTreeWidget>(writer, "DataTree");
                // The captions sit below other nodes of the tree, hence the recursive search.
                // Exactly one match also shows that the renamed caption is not used twice.
                const auto goesBy = fields.findItems("Goes By", Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_EQ(goesBy.size(), 1) << "the church's own caption";
                fields.setCurrentItem(goesBy.front());
                // The tree's model makes the same data that a real drag would carry, and the
                // events are sent by hand because QDrag::exec would block in its own loop. The
                // caller owns the data and the events only borrow it, so it has to outlive both.
                const std::unique_ptr<QMimeData> field(fields.model()->mimeData({fields.currentIndex()}));
                ASSERT_TRUE(field);
                // 130 left of the old right edge is 20 past the new one, inside the strip that the
                // drag has just freed.
                const QPointF dropAt = at({needs.right() - 130, needs.top() + 8});
                QDragEnterEvent enter(dropAt.toPoint(), Qt::CopyAction, field.get(), Qt::LeftButton, {});
                QApplication::sendEvent(&workspace, &enter);
                ASSERT_TRUE(enter.isAccepted());
                QDropEvent drop(dropAt, Qt::CopyAction, field.get(), Qt::LeftButton, {});
                QApplication::sendEvent(&workspace, &drop);
                // The drop leaves the new object as the sole selection, which is how the next
                // check gets at it.
                ASSERT_EQ(document.Selection().size(), 1U);
                EXPECT_EQ(dynamic_cast<const TTextView&>(*document.Selection().front()).DataField.toLower(),
                          "prefername");

                // The allergy line turns red while there is something to warn of.
                QTest::mouseClick(&workspace, Qt::LeftButton, {},
                                  at(PaperBounds(*document.Report().Find(u"Allergies")).center()));
                User.AtNextWindow([](QWidget& editor) {
                    Click(editor, "AddHighlight");
                    // Holds for a child whose first name is filled in, as Zoe's is.
                    Type(Find(editor, "Highlight"), "Text", "<BadgeData.\"first_name\"> <> ''");
                    Click(editor, "OK");
                });
                ClickRibbon(writer, 0, "HighlightCmd");
                ASSERT_EQ(dynamic_cast<const TTextView&>(*document.Report().Find(u"Allergies")).Highlights.size(), 1U);

                ClickRibbon(writer, 1, "InsertBarcodeCmd");
                // Fills the freed strip: it starts 140 left of the note's old edge, 10 clear of
                // the shortened note, and reaches 2 beyond the line above and below.
                Drag(workspace, at({note.right() - 140, note.top() - 2}), at({note.right(), note.bottom() + 2}));
                ASSERT_EQ(document.Selection().size(), 1U);
                const TComponent* barcode = document.Selection().front();
                ASSERT_EQ(barcode->Kind().Name, "Barcode");

                auto& inspector = Find<QTableWidget>(writer, "ObjectInspector");
                // The row is found by its caption, as its position depends on the properties
                // listed. Without such a row nothing is set and nothing fails here; the barcode
                // read from the PDF at the end is the check.
                for (int row = 0; row < inspector.rowCount(); ++row)
                    if (inspector.item(row, 0)->text() == "Expression")
                        inspector.item(row, 1)->setText("BadgeData.\"SECURITYCODE\"");

                // The church's logo goes at the end of the church's line, loaded in the picture's editor.
                QImage logo(30, 20, QImage::Format_RGB32);
                // A new QImage has undefined pixels until it is filled. Its size of 30 by 20 is
                // what identifies the logo later, in the view and in the PDF.
                logo.fill(Qt::blue);
                ASSERT_TRUE(logo.save(TestFolder() + "logo.png"));
                const QRectF church = PaperBounds(*document.Report().Find(u"Church"));
                ClickRibbon(writer, 1, "InsertPictureCmd");
                Drag(workspace, at({church.right() - 30, church.top()}), at({church.right() - 4, church.bottom()}));
                ASSERT_EQ(document.Selection().front()->Kind().Name, "Picture");
                const QPointF placed = PaperBounds(*document.Selection().front()).center();
                // Two answers are nested: the editor's handler names the file before it clicks
                // "Load", because the file is asked for during that click.
                User.AtNextWindow([this](QWidget& editor) {
                    User.ChoosesFile(TestFolder() + "logo.png");
                    Click(editor, "Load");
                    Click(editor, "OK");
                });
                QTest::mouseDClick(&workspace, Qt::LeftButton, {}, at(placed));
                ASSERT_EQ(dynamic_cast<const TPictureView&>(*document.Selection().front()).Image.Size(), QSize(30, 20));

                // The preview shows the badge over the sample child, and leaves the design as it was.
                User.AtNextWindow([](QWidget& preview) {
                    EXPECT_THAT(TextOf(preview), HasText("Our Badge"));
                    dynamic_cast<QDialog&>(preview).reject();
                });
                ClickRibbon(writer, 0, "PreviewCmd");
                // The edits are still unsaved after the preview; only the save below clears the
                // flag.
                EXPECT_TRUE(document.IsModified());

                ClickRibbon(writer, 0, "SaveCmd");
                EXPECT_FALSE(document.IsModified());
                writer.reject();
            });
        // Closes the manager, so that RunReportManager returns and the check-in can begin.
        dynamic_cast<QDialog&>(window).reject();
    });
    RunReportManager({}, "ann000001", {});

    // A missing name would give 0 here, and the assertion stops the test before the event is
    // pointed at a badge that does not exist.
    const int copy = Data.QueryValue("select reportid from csreportlist where reportname = 'Our Badge'").toInt();
    ASSERT_NE(copy, 0);
    Data.Execute("update cieventschedule set badgeid = :badge where rec_id = :event",
                 {{"badge", copy}, {"event", Nursery}});
    Lobby.Identify(Lees.Father);
    // Clears whoever is already ticked, so that Zoe alone is checked in and exactly one print job
    // is expected.
    for (TIndividual& person : Lobby.People.Individuals())
        person.Checked = false;
    Lobby.Choose(Lees.Baby, {Nursery});
    const TCheckInResult result = Lobby.Engine.DivazAr();
    ASSERT_FALSE(result.LabelsFailed) << ErrorLog().toStdString();
    ASSERT_EQ(Server.Jobs().size(), 1);
    // "Zozo" proves the dropped field, and the security code has to match the one that this very
    // check-in returned.
    EXPECT_THAT(PdfText(Server.Jobs().first().Pdf),
                AllOf(HasText("Zoe"), HasText("Zozo"), HasText(result.Codes.SecurityCode)));
    EXPECT_THAT(PdfBarcodes(Server.Jobs().first().Pdf), Contains(result.Codes.SecurityCode));
    // pdfimages must be installed; if it cannot start, waitForFinished returns false. The text
    // sought below is the width and height columns of its list, including their padding.
    QProcess images;
    images.start("pdfimages", {"-list", Server.Jobs().first().Pdf});
    ASSERT_TRUE(images.waitForFinished());
    EXPECT_THAT(QString::fromUtf8(images.readAllStandardOutput()), HasText(" 30    20 ")) << "the logo is printed";
}

} // namespace
} // namespace harbane::test
