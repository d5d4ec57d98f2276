// From "Copy Report" in the report manager, through the report writer, to the badge that a check-in prints.

#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/settings/VXIniFile.h"
#include "reports/manager/ui/frmReportManager.h"
#include "reports/manager/ui/uPrintholdLoader.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace reports;
using namespace testing;

struct TOwnProgramFolder
{
    const QString Folder = UsePrivateProgramFolder();
};

class BadgeJourney : protected TOwnProgramFolder, public TCheckInTest
{
protected:
    BadgeJourney()
    {
        Database.SaveAsStationDatabase();
        TAppConfiguration config;
        config.CheckAppConfigDirs();
        WriteIniBool(config.CIUserPrefINI, "CIAPPCONFIG", "EDIT_REPORT_TOOLS", true);
        const int user = Data.InsertRow("csuser", {{"user_id", QString("ann000001")}, {"user_name", QString("Ann")}});
        Data.InsertRow("ciusersecurity",
                       {{"rec_id", user}, {"usersec0", QString("1")}, {"usersec1", QString(22, '0') + "111"}});

        Lobby.Config.SQLFolder = Folder + "sql/" + Data.Dialect().Name() + '/';
        Lobby.Config.ZebraPrinter1 = "Badges";
        Lobby.Services.Labels = &Printer;
    }

    /// Clicks a button of the ribbon's tab, as the mouse would.
    static void ClickRibbon(QWidget& writer, int tab, const QString& command)
    {
        auto* tabs = Find<TRibbon>(writer, "Ribbon").findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        auto& button = Find<QToolButton>(writer, command);
        ASSERT_TRUE(button.isVisible() && button.isEnabled()) << command.toStdString();
        QTest::mouseClick(&button, Qt::LeftButton);
    }

    static void Drag(QWidget& workspace, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(&workspace, Qt::LeftButton, {}, from);
        QTest::mouseMove(&workspace, (from + to) / 2);
        QTest::mouseMove(&workspace, to);
        QTest::mouseRelease(&workspace, Qt::LeftButton, {}, to);
    }

    TPrintServer Server;
    TReportLoader Catalogue{Lobby.Data, Lobby.Config};
    TBadgeTicketData Printer{Lobby.Data, Lobby.Config, Lobby.ClaimTickets, Catalogue};
    TUser User;
};
ON_BOTH_BACK_ENDS(BadgeJourney);

TEST_P(BadgeJourney, ACopiedBadgeGetsABarcodeWithTheMouseAndPrintsItAtCheckIn)
{
    // The church calls the birth date its own way, and the writer says so.
    Data.InsertRow("csudflbl", {{"label_id", QString("00021")}, {"descs", QString("Born On")}});
    User.AtNextWindow([&](QWidget& window) {
        auto& categories = Find<QListWidget>(window, "lviewReportList");
        categories.setCurrentItem(categories.findItems("Name Badges", Qt::MatchExactly).value(0));
        auto& reports = Find<QListWidget>(window, "lvReportList");
        reports.setCurrentItem(reports.findItems("Name Badge 4x2 Style 1", Qt::MatchExactly).value(0));
        User.AtNextWindow([](QWidget& details) {
            Type(details, "reportName", "Our Badge");
            Type(details, "reportDescription", "With the code to scan");
            Click(details, "OK");
        });
        User.AtNextWindow([&](QWidget& window) {
            auto& writer = dynamic_cast<TReportWriterWindow&>(window);
            TDesignerWorkspace& workspace = writer.Workspace();
            const TDesignDocument& document = writer.Document();
            const auto at = [&](const QPointF& paper) { return workspace.FromPaper(paper).toPoint(); };

            // The note gives up the right of its line, and the barcode takes it.
            const QRectF note = PaperBounds(*document.Report().Find(u"Note"));
            QTest::mouseClick(&workspace, Qt::LeftButton, {}, at(note.center()));
            const QPointF grip(note.right(), note.center().y());
            Drag(workspace, at(grip), at(grip - QPointF(150, 0)));
            ASSERT_LT(PaperBounds(*document.Report().Find(u"Note")).right(), note.right() - 140);

            ClickRibbon(writer, 1, "InsertBarcodeCmd");
            Drag(workspace, at({note.right() - 140, note.top() - 2}), at({note.right(), note.bottom() + 2}));
            ASSERT_EQ(document.Selection().size(), 1U);
            const TComponent* barcode = document.Selection().front();
            ASSERT_EQ(barcode->Kind().Name, "Barcode");

            auto& inspector = Find<QTableWidget>(writer, "ObjectInspector");
            for (int row = 0; row < inspector.rowCount(); ++row)
                if (inspector.item(row, 0)->text() == "Expression")
                    inspector.item(row, 1)->setText("BadgeData.\"SECURITYCODE\"");

            // The birth date is dragged from the data tree onto the free right of the badge's middle.
            auto& fields = Find<QTreeWidget>(writer, "DataTree");
            const auto born = fields.findItems("Born On", Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(born.size(), 1);
            fields.setCurrentItem(born.front());
            const std::unique_ptr<QMimeData> dragged(fields.model()->mimeData({fields.currentIndex()}));
            ASSERT_TRUE(dragged);
            const QPoint to = at(PaperBounds(*document.Report().Find(u"Badge")).topLeft() + QPointF(240, 112));
            QDragEnterEvent enter(to, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
            QApplication::sendEvent(&workspace, &enter);
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(to, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
            QApplication::sendEvent(&workspace, &drop);
            ASSERT_EQ(document.Selection().size(), 1U);
            ASSERT_EQ(document.Selection().front()->Parent()->Name, "Badge");

            ClickRibbon(writer, 0, "SaveCmd");
            EXPECT_FALSE(document.IsModified());
            writer.reject();
        });
        Click(window, "btnCloneSystemReport");
        dynamic_cast<QDialog&>(window).reject();
    });
    RunReportManager({}, "ann000001", {});

    const int copy = Data.QueryValue("select reportid from csreportlist where reportname = 'Our Badge'").toInt();
    ASSERT_NE(copy, 0);
    Data.Execute("update cieventschedule set badgeid = :badge where rec_id = :event",
                 {{"badge", copy}, {"event", Nursery}});
    Lobby.Identify(Lees.Father);
    for (TIndividual& person : Lobby.People.Individuals())
        person.Checked = false;
    Lobby.Choose(Lees.Baby, {Nursery});
    const TCheckInResult result = Lobby.Engine.DivazAr();
    ASSERT_FALSE(result.LabelsFailed) << ErrorLog().toStdString();
    ASSERT_EQ(Server.Jobs().size(), 1);
    EXPECT_THAT(PdfText(Server.Jobs().first().Pdf),
                AllOf(HasText("Zoe"), HasText(result.Codes.SecurityCode), HasText("20231001")));
    EXPECT_THAT(PdfBarcodes(Server.Jobs().first().Pdf), Contains(result.Codes.SecurityCode));
}

} // namespace
} // namespace harbane::test
