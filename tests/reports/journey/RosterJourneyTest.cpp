// From "New Report" on a copy of the room roster, a list of checked-in children grouped by room, built with the
// mouse in the report writer, previewed, saved, and the same when it is opened again.

#include "reports/engine/pages/uPreparedPages.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uViews.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/manager/ui/frmPrintPreview.h"
#include "reports/manager/ui/frmReportManager.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/checkin/fixture/TestChurch.h"
#include "tests/reports/journey/JourneyFixture.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace reports;
using namespace testing;

class RosterJourney : public TReportJourney
{
protected:
    RosterJourney()
    {
        // Only a developer may start a new report in the writer.
        WriteTestFile(Folder + "dev.token", "open sesame");
        QFile settings(Folder + "installation.ini");
        EXPECT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll().replace("DeveloperTokenDigest=\n",
                                                           "DeveloperTokenDigest=54EF36EC71201FDF9D1423FD26F97F6B\n");
        settings.close();
        WriteTestFile(Folder + "installation.ini", text);

        // Ben and Zoe are in the nursery's room, Eve in the toddlers'.
        const int toddlers = AddEvent(Data, "Toddlers", {AddRoom(Data, {.RoomName = "Room 102", .Identifier = "102"})});
        Lobby.StartCheckIn();
        Codes.append(Lobby.CheckIn(Lees.Father, {Lees.Son, Lees.Baby}, Nursery).SecurityCode);
        Codes.append(Lobby.CheckIn(Lees.Father, {Lees.Daughter}, toddlers).SecurityCode);
    }

    /// The texts of all pages in the order they are painted, and the charts' points as "label=value".
    struct TPrinted
    {
        QStringList Texts;
        QStringList Points;
        QString ChartTitle;
        int Pages = 0;
    };

    static TPrinted Printed(const TPreparedPages& prepared)
    {
        TPrinted printed;
        printed.Pages = prepared.PageCount();
        for (const TPreparedPage& page : prepared.Pages) {
            for (const TTextItem* text : page.All<TTextItem>())
                printed.Texts.append(text->Text.trimmed());
            for (const TChartItem* chart : page.All<TChartItem>()) {
                printed.ChartTitle = chart->Title;
                for (const TChartPoint& point : chart->Points)
                    printed.Points.append(QString("%1=%2").arg(point.Label).arg(point.Value));
            }
        }
        return printed;
    }

    /// Previews the design, and returns what its pages show.
    TPrinted Preview(TReportWriterWindow& writer)
    {
        TPrinted printed;
        User.AtNextWindow([&](QWidget& window) {
            auto& preview = dynamic_cast<TFormPrintPreview&>(window);
            printed = Printed(preview.Preview().Pages());
            preview.reject();
        });
        ClickRibbon(writer, 0, "PreviewCmd");
        return printed;
    }

    /// Draws an object of the insertion command over the rectangle of the paper.
    static void Place(TReportWriterWindow& writer, const QString& command, const QRectF& paper)
    {
        TDesignerWorkspace& workspace = writer.Workspace();
        ClickRibbon(writer, 1, command);
        Drag(workspace, workspace.FromPaper(paper.topLeft()).toPoint(),
             workspace.FromPaper(paper.bottomRight()).toPoint());
        ASSERT_EQ(writer.Document().Selection().size(), 1U) << command.toStdString();
    }

    /// Double-clicks the object, and lets `edit` work in its editor.
    void Edit(TReportWriterWindow& writer, const TComponent& object, std::function<void(QWidget&)> edit)
    {
        User.AtNextWindow(std::move(edit));
        TDesignerWorkspace& workspace = writer.Workspace();
        QTest::mouseDClick(&workspace, Qt::LeftButton, {}, workspace.FromPaper(PaperBounds(object).center()).toPoint());
    }

    /// A text drawn over the rectangle, with what the user types into its editor.
    void PlaceText(TReportWriterWindow& writer, const QRectF& paper, const QString& text)
    {
        Place(writer, "InsertTextCmd", paper);
        Edit(writer, *writer.Document().Selection().front(), [text](QWidget& editor) {
            Type(editor, "Text", text);
            Click(editor, "OK");
        });
    }

    /// Chooses a band from the ribbon's "Insert Band" menu; the new band is selected.
    static TBand& InsertBand(TReportWriterWindow& writer, TBandType type)
    {
        // The button only opens the menu, whose item is then chosen.
        auto* tabs = Find<TRibbon>(writer, "Ribbon").findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        const auto& button = Find<QToolButton>(writer, "InsertBandCmd");
        EXPECT_TRUE(button.isVisible() && button.isEnabled());
        auto& menu = Find<QMenu>(writer, "BandMenu");
        emit menu.aboutToShow();
        for (QAction* item : menu.actions())
            if (item->text() == TBand(type).Kind().Caption) {
                EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
                item->trigger();
            }
        EXPECT_EQ(writer.Document().Selection().size(), 1U);
        return dynamic_cast<TBand&>(*writer.Document().Selection().front());
    }

    /// Clicks the tab of the page, which `name` captions.
    static void ShowPage(TReportWriterWindow& writer, const QString& name, const QString& page)
    {
        auto& tabs = Find<QTabBar>(writer, "PageTabs");
        for (int tab = 0; tab < tabs.count(); ++tab)
            if (tabs.tabText(tab) == name)
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
        ASSERT_EQ(writer.Document().Page()->Name, page);
    }

    QStringList Codes;
};
ON_BOTH_BACK_ENDS(RosterJourney);

TEST_P(RosterJourney, ANewListOfChildrenByRoomPreviewsAndComesBackTheSameAfterSaving)
{
    QByteArray saved;
    TPrinted first;
    const auto design = [&](QWidget& window) {
        auto& writer = dynamic_cast<TReportWriterWindow&>(window);
        const TDesignDocument& document = writer.Document();
        const auto bounds = [&](const QString& name) { return PaperBounds(*document.Report().Find(name)); };

        ClickRibbon(writer, 0, "NewReportCmd");
        ASSERT_TRUE(document.Report().Find(u"MasterData1"));
        User.AtNextWindow([](QWidget& dialog) {
            auto& list = Find<QListWidget>(dialog, "DataSets");
            list.findItems("CheckedInData", Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
            Click(dialog, "OK");
        });
        ClickRibbon(writer, 0, "ReportDataCmd");

        // A line for each child.
        Edit(writer, *document.Report().Find(u"MasterData1"), [](QWidget& editor) {
            Find<QComboBox>(editor, "DataSet").setCurrentText("CheckedInData");
            Click(editor, "OK");
        });
        const QRectF detail = bounds("MasterData1");
        PlaceText(writer, {detail.left(), detail.top() + 2, 200, detail.height() - 4},
                  "[CheckedInData.\"FIRST_NAME\"] [CheckedInData.\"LAST_NAME\"]");

        // Grouped by room, with the room above and a count below.
        TBand& header = InsertBand(writer, TBandType::GroupHeader);
        Edit(writer, header, [](QWidget& editor) {
            Type(Find(editor, "Condition"), "Text", "<CheckedInData.\"roomname\">");
            Click(editor, "OK");
        });
        ASSERT_EQ(header.Condition, "<CheckedInData.\"roomname\">");
        // New bands come last, and the user drags them into their places: the header above the children's band,
        // the footer below it.
        const auto moveAbove = [&](const TBand& band, const QString& below) {
            const QPointF from = PaperBounds(band).center();
            const QPointF to(from.x(), bounds(below).top() - 10 - (PaperBounds(band).top() - from.y()));
            Drag(writer.Workspace(), writer.Workspace().FromPaper(from).toPoint(),
                 writer.Workspace().FromPaper(to).toPoint());
        };
        moveAbove(header, "MasterData1");
        ASSERT_LT(PaperBounds(header).top(), bounds("MasterData1").top());
        const QRectF room = PaperBounds(header);
        PlaceText(writer, {room.left(), room.top() + 2, 200, room.height() - 4}, "[CheckedInData.\"roomname\"]");
        const TBand& footer = InsertBand(writer, TBandType::GroupFooter);
        moveAbove(footer, "PageFooter1");
        ASSERT_LT(PaperBounds(footer).top(), bounds("PageFooter1").top());
        ASSERT_GT(PaperBounds(footer).top(), bounds("MasterData1").top());
        const QRectF count = PaperBounds(footer);
        PlaceText(writer, {count.left(), count.top() + 2, 200, count.height() - 4}, "Children: [COUNT(MasterData1)]");

        // The page number says of how many.
        Edit(writer, *document.Report().Find(u"Memo1"), [](QWidget& editor) {
            Type(editor, "Text", "Page [Page#] of [TotalPages#]");
            Click(editor, "OK");
        });

        // At the end, the codes in a sub-report beside a chart of the children in each room.
        const TBand& end = InsertBand(writer, TBandType::ReportSummary);
        const QPointF grip(PaperBounds(end).center().x(), PaperBounds(end).bottom());
        Drag(writer.Workspace(), writer.Workspace().FromPaper(grip).toPoint(),
             writer.Workspace().FromPaper(grip + QPointF(0, 180)).toPoint());
        const QRectF summary = PaperBounds(end);
        ASSERT_GT(summary.height(), 150);
        Place(writer, "InsertSubreportCmd", {summary.left(), summary.top() + 4, 200, 40});
        const TComponent& subreport = *document.Selection().front();
        const QString codesPage = dynamic_cast<const TSubreportView&>(subreport).Page;
        ASSERT_FALSE(codesPage.isEmpty());
        Place(writer, "ChartWizardCmd", {summary.left() + 260, summary.top() + 4, 300, summary.height() - 8});
        Edit(writer, *document.Selection().front(), [](QWidget& editor) {
            Type(editor, "Title", "Children per room");
            Find<QComboBox>(editor, "DataSet").setCurrentText("CheckedInData");
            Type(Find(editor, "LabelExpression"), "Text", "<CheckedInData.\"roomname\">");
            Type(Find(editor, "ValueExpression"), "Text", "1");
            Click(editor, "OK");
        });

        ShowPage(writer, subreport.Name, codesPage);
        const QRectF codes = PaperBounds(InsertBand(writer, TBandType::MasterData));
        Edit(writer, *document.Selection().front(), [](QWidget& editor) {
            Find<QComboBox>(editor, "DataSet").setCurrentText("CheckedInData");
            Click(editor, "OK");
        });
        PlaceText(writer, {codes.left(), codes.top() + 2, 200, codes.height() - 4},
                  "Code [CheckedInData.\"securitycode\"]");
        ShowPage(writer, "Page1", "Page1");

        first = Preview(writer);
        ASSERT_EQ(first.Pages, 1);
        // Room 101 with Ben and Zoe and their count, then Room 102 with Eve, in the order of the groups.
        const auto at = [&](const QString& text) {
            const auto found = first.Texts.indexOf(text);
            EXPECT_GE(found, 0) << text.toStdString() << " in " << first.Texts.join(" | ").toStdString();
            return found;
        };
        const auto nursery = at("Room 101"), toddlers = at("Room 102");
        EXPECT_LT(nursery, at("Ben Lee"));
        EXPECT_LT(nursery, at("Zoe Lee"));
        EXPECT_LT(at("Ben Lee"), at("Children: 2"));
        EXPECT_LT(at("Children: 2"), toddlers);
        EXPECT_LT(toddlers, at("Eve Lee"));
        EXPECT_LT(at("Eve Lee"), at("Children: 1"));
        EXPECT_GE(at("Page 1 of 1"), 0);
        EXPECT_EQ(first.Texts.count("Code " + Codes[0]), 2) << "both children of the first session";
        EXPECT_EQ(first.Texts.count("Code " + Codes[1]), 1);
        EXPECT_EQ(first.ChartTitle, "Children per room");
        EXPECT_THAT(first.Points, UnorderedElementsAre("Room 101=1", "Room 101=1", "Room 102=1"));

        ClickRibbon(writer, 0, "SaveCmd");
        EXPECT_FALSE(document.IsModified());
        saved = document.Report().ToBytes();
        writer.reject();
    };

    User.AtNextWindow([&](QWidget& window) {
        CopyReport(window, "Checked In", "Room Roster", "Children by Room", "Who is in which room", design);
        ASSERT_FALSE(saved.isEmpty());

        // Opened again, the report is what was saved and shows the same pages.
        User.AtNextWindow([&](QWidget& again) {
            auto& writer = dynamic_cast<TReportWriterWindow&>(again);
            // Saving stamps the time of the change, and nothing else differs.
            QString reopened = QString::fromUtf8(writer.Document().Report().ToBytes());
            EXPECT_TRUE(reopened.contains(" Options.LastChange=\"2024-03-10T09:15:00\""));
            reopened.remove(" Options.LastChange=\"2024-03-10T09:15:00\"");
            EXPECT_EQ(reopened, QString::fromUtf8(saved));
            const TPrinted second = Preview(writer);
            EXPECT_EQ(second.Texts, first.Texts);
            EXPECT_EQ(second.Points, first.Points);
            EXPECT_FALSE(writer.Document().IsModified());
            writer.reject();
        });
        ASSERT_EQ(Find<QListWidget>(window, "lvReportList").currentItem()->text(), "Children by Room");
        // "Edit Report" opens a menu, whose first item opens the layout.
        auto& edit = Find<QToolButton>(window, "btnDesignReport");
        ASSERT_TRUE(edit.isEnabled());
        edit.menu()->findChild<QAction*>("mnuEditReportLayout")->trigger();
        dynamic_cast<QDialog&>(window).reject();
    });
    RunReportManager({}, "ann000001", {});
}

} // namespace
} // namespace harbane::test
