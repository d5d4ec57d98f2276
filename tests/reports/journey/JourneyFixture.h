#pragma once

// A Sunday morning at which somebody allowed to design reports opens the report manager, and the steps that a
// journey through the report writer takes with the mouse.

#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/settings/VXIniFile.h"
#include "reports/manager/ui/uPrintholdLoader.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace harbane::test {

struct TOwnProgramFolder
{
    const QString Folder = UsePrivateProgramFolder();
};

class TReportJourney : protected TOwnProgramFolder, public TCheckInTest
{
protected:
    TReportJourney()
    {
        Database.SaveAsStationDatabase();
        checkin::TAppConfiguration config;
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

    /// In the manager, copies the report of the category under a new name, and lets `design` work in the writer that
    /// then opens on the copy.
    void CopyReport(const QWidget& manager, const QString& category, const QString& report, const QString& name,
                    const QString& description, std::function<void(QWidget&)> design)
    {
        auto& categories = Find<QListWidget>(manager, "lviewReportList");
        categories.setCurrentItem(categories.findItems(category, Qt::MatchExactly).value(0));
        auto& reports = Find<QListWidget>(manager, "lvReportList");
        reports.setCurrentItem(reports.findItems(report, Qt::MatchExactly).value(0));
        User.AtNextWindow([name, description](QWidget& details) {
            Type(details, "reportName", name);
            Type(details, "reportDescription", description);
            Click(details, "OK");
        });
        User.AtNextWindow(std::move(design));
        Click(manager, "btnCloneSystemReport");
    }

    static void Drag(QWidget& workspace, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(&workspace, Qt::LeftButton, {}, from);
        QTest::mouseMove(&workspace, (from + to) / 2);
        QTest::mouseMove(&workspace, to);
        QTest::mouseRelease(&workspace, Qt::LeftButton, {}, to);
    }

    TPrintServer Server;
    checkin::TReportLoader Catalogue{Lobby.Data, Lobby.Config};
    checkin::TBadgeTicketData Printer{Lobby.Data, Lobby.Config, Lobby.ClaimTickets, Catalogue};
    TUser User;
};

} // namespace harbane::test
