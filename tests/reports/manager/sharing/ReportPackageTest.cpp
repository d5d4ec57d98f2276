/*
 * Follows a shared report package from building through upload and download to import and
 * printing. A package is a zip of a settings file, a template and a picture, tied together by the
 * share GUID. Good packages come from BuildReportPackage, while damaged ones are put together by
 * hand with Zip and Settings. After an import the tests look at the result code, the database
 * rows, the reloaded catalogue and the reports folder, since a refused package must leave all of
 * them as they were.
 */
#include "checkin/frame/ciAppConfig.h"
#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/manager/sharing/uReportPackage.h"
#include "reports/manager/uLabelReports.h"
#include "reports/manager/uReportCatalogue.h"
#include "reports/manager/uReportSystem.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestStorageServer.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <zip.h>

namespace harbane::test {
namespace {

using namespace reports;
using checkin::TReportKind;

constexpr auto ShareGuid = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

// Gives the same bytes on each call, so a stored picture can be compared with a fresh one.
QByteArray Png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// A zip of the entries as they are given, for packages that our own builder would never make.
QByteArray Zip(const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    const QString file = TestFolder() + "made.zip";
    // ZIP_CREATE opens an archive that is already there, so entries of an earlier call would
    // otherwise remain in it.
    QFile::remove(file);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE, &error);
    for (const auto& [name, content] : entries) {
        // The source only points at the content, and the final 0 tells libzip not to free it. The
        // entries must therefore live until the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        // The name's bytes are taken raw, without any check of their encoding.
        zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_RAW);
    }
    // The entries are read, compressed and written only here, so the file cannot be read back
    // earlier.
    zip_close(archive);
    return ReadFileBytes(file);
}

// Writes just the fields that the cases vary; the sort order, version and others are left out.
// Arguments are stored unchecked, so a case can give a false GUID, a path or a blank name.
QByteArray Settings(const QString& guid, int category, const QString& file, const QString& image,
                    const QString& name = "Roster")
{
    TIniFile ini = TIniFile::FromBytes({});
    ini.WriteInteger("REPORT_DATA", "category", category);
    ini.WriteString("REPORT_DATA", "reportname", name);
    ini.WriteString("REPORT_DATA", "reportguid", guid);
    ini.WriteString("REPORT_DATA", "reportfile", file);
    ini.WriteString("REPORT_DATA", "reportimage", image);
    return ini.ToBytes();
}

/// Points the program folder at the server's bucket of shared reports, made empty.
void InstallSharedBucket(const TStorageServer& storage)
{
    // The settings have to name the local server before anything is uploaded or downloaded through
    // them.
    storage.Install("shared-reports");
    TStorageService service(storage.Endpoint());
    service.AccessKeyID = service.SecretAccessKeyID = TStorageServer::AccessKey;
    service.CreateBucket("shared-reports");
}

class ReportPackage : public TDatabaseTest
{
protected:
    ReportPackage() { Catalogue.Initialize(); }

    // The reference points into the catalogue's list, so it must not be used after an import has
    // reloaded that list.
    const checkin::TReportInfo& Badge() const
    {
        for (const checkin::TReportInfo& report : Catalogue.Reports().Reports())
            if (report.ReportName == "Name Badge 4x2 Style 1")
                return report;
        // Without the badge no test here means anything, so a missing one ends the test at once.
        throw EError("no badge");
    }
    QStringList ReportsFolder() const { return QDir(Config.ReportsFilePath).entryList(QDir::Files); }

    // The private folder is set up before the configuration and the catalogue, as members are
    // built in this order.
    const QString Program = UsePrivateProgramFolder();
    checkin::TAppConfiguration Config;
    TReportCatalogue Catalogue{Data, Config, TestFolder() + "hb8PrintUserPref.ini"};
};
ON_BOTH_BACK_ENDS(ReportPackage);

TEST(SharedReportName, DropsWhatNoFileNameOrCodePageHolds)
{
    // The colon, slash and question mark go without a replacement.
    EXPECT_EQ(SharedReportName("Kids: Room/Door?"), "Kids RoomDoor");
    // The line break becomes one space. Windows-1252 has ë and ó but neither Ł nor ź, so only
    // those two letters are lost.
    EXPECT_EQ(SharedReportName("Zoë\r\nŁódź"), "Zoë ód");
    // Dots, slash and outer blanks go as well, which leaves nothing; a caller has to expect an
    // empty name.
    EXPECT_EQ(SharedReportName(" ../Ł "), "");
}

TEST_P(ReportPackage, SystemReportTravelsWithItsTemplateByteForByteAndComesBackAsDownloaded)
{
    const checkin::TReportInfo badge = Badge(); // a copy: the import reloads the catalogue
    ASSERT_TRUE(badge.IsInFile()) << "it has no template data of its own";
    const QByteArray reportTemplate = Catalogue.ReadTemplate(badge);
    const QString file =
        WriteTestFile(QString(ShareGuid) + ".hb8rpt", BuildReportPackage(badge, reportTemplate, Png(), ShareGuid,
                                                                         "Kids: Badge/Ours?", "Zoë's badge\nfor all"));

    // A separate tool opens the package, so an error shared by our own writer and reader cannot
    // hide.
    const QString listing = ToolOutput("unzip", {"-Z1", file});
    // The order counts too: settings first, then the template under the cleaned name, then the
    // picture under the GUID.
    EXPECT_EQ(listing.split('\n', Qt::SkipEmptyParts),
              QStringList({"HB8ReportData.ini", "hb8rpt_Kids BadgeOurs.fr3", QString(ShareGuid) + ".png"}));
    EXPECT_EQ(ToolOutput("unzip", {"-p", file, "hb8rpt_Kids BadgeOurs.fr3"}), reportTemplate);
    EXPECT_EQ(ToolOutput("unzip", {"-p", file, QString(ShareGuid) + ".png"}), Png());
    const QByteArray settings = ToolOutput("unzip", {"-p", file, "HB8ReportData.ini"});
    EXPECT_TRUE(settings.startsWith("[PACKAGE_VERSION]\r\nREPORT_VERSION=10000\r\n")) << settings.toStdString();
    // The line break in the description becomes a space, because a value in the settings must stay
    // on one line.
    EXPECT_TRUE(settings.contains("reportdesc=Zo\xEB's badge for all\r\n")) << "Windows-1252 on one line";
    // The text is not UTF-8, so the ë is spoiled in this conversion; that does no harm, as only
    // the keys are compared.
    const auto fields = QString(settings).split("\r\n");
    QStringList keys;
    for (const QString& line : fields)
        if (line.contains('='))
            keys += line.section('=', 0, 0);
    // Compares the sequence as well as the names, so a field added or moved fails here.
    EXPECT_EQ(keys, QStringList({"REPORT_VERSION", "sortorder", "category", "optionid", "fieldlist", "system",
                                 "reportname", "reportguid", "reportdesc", "reportfile", "reportimage"}));

    const int before = Count("csreportlist");
    ASSERT_EQ(ImportReportPackage(Catalogue, Data, ReadFileBytes(file), ShareGuid, "ann000001"),
              TImportResult::Imported);
    EXPECT_EQ(Count("csreportlist"), before + 1);
    // Searched for after the import, because the list was loaded anew.
    const auto imported =
        std::ranges::find(Catalogue.Reports().Reports(), QString(ShareGuid), &checkin::TReportInfo::ReportGUID);
    ASSERT_NE(imported, Catalogue.Reports().Reports().end());
    // The kind is set by the import: the source was a system report, yet the copy counts as
    // downloaded.
    EXPECT_EQ(imported->System, TReportKind::Downloaded);
    EXPECT_EQ(imported->ReportName, "Kids BadgeOurs");
    EXPECT_EQ(imported->CategoryID, badge.CategoryID);
    EXPECT_EQ(imported->ReportData, reportTemplate);
    EXPECT_EQ(imported->ReportCreatedBy, "ann000001") << "so that its downloader can delete it at once";
    // The picture is stored beside the reports under the GUID, not under the report's name.
    EXPECT_EQ(ReadFileBytes(Config.ReportsFilePath + ShareGuid + ".png"), Png());

    // The GUID alone decides that the report is there already, and no second row is added.
    EXPECT_EQ(ImportReportPackage(Catalogue, Data, ReadFileBytes(file), ShareGuid, "ann000001"), TImportResult::Exists);
    EXPECT_EQ(Count("csreportlist"), before + 1);
}

TEST_P(ReportPackage, NameBeyondAsciiFindsItsTemplateEntry)
{
    const QByteArray reportTemplate = Catalogue.ReadTemplate(Badge());
    // The report name also names the template entry and appears in the settings. Both must be
    // encoded alike, or the é would keep the import from finding the entry.
    const QByteArray package =
        BuildReportPackage(Badge(), reportTemplate, Png(), ShareGuid, "Kinder & Café Roster", "Für Helfer");

    ASSERT_EQ(ImportReportPackage(Catalogue, Data, package, ShareGuid, "ann000001"), TImportResult::Imported);
    const auto imported =
        std::ranges::find(Catalogue.Reports().Reports(), QString(ShareGuid), &checkin::TReportInfo::ReportGUID);
    ASSERT_NE(imported, Catalogue.Reports().Reports().end());
    EXPECT_EQ(imported->ReportName, "Kinder & Café Roster");
    EXPECT_EQ(imported->ReportDescription, "Für Helfer");
    EXPECT_EQ(imported->ReportData, reportTemplate);
}

TEST_P(ReportPackage, PackageThatIsNotWhatItClaimsChangesNothing)
{
    const QByteArray good = Catalogue.ReadTemplate(Badge());
    const QString fr3 = "hb8rpt_Roster.fr3";
    const QString png = QString(ShareGuid) + ".png";
    const int badges = Badge().CategoryID;
    // Sixty megabytes of zeros shrink to very little, so the archive looks harmless until its
    // entry is unpacked.
    QByteArray zeros(60 * 1024 * 1024, '\0');
    // Each archive is wrong in its own way and otherwise close to a good one. The second GUID, for
    // example, is well formed but not the one asked for, and 999 is a category the catalogue
    // lacks.
    const std::pair<const char*, QByteArray> cases[] = {
        {"no zip", "PK\x03\x04 but nothing else"},
        {"zip bomb", Zip({{"HB8ReportData.ini", Settings(ShareGuid, badges, fr3, png)}, {fr3.toLatin1(), zeros}})},
        {"entry with a folder", Zip({{"HB8ReportData.ini", Settings(ShareGuid, badges, fr3, png)},
                                     {fr3.toLatin1(), good},
                                     {"../" + png.toLatin1(), Png()}})},
        {"reportfile with a folder",
         Zip({{"HB8ReportData.ini", Settings(ShareGuid, badges, "..\\" + fr3, png)}, {fr3.toLatin1(), good}})},
        {"no settings", Zip({{fr3.toLatin1(), good}})},
        {"another GUID", Zip({{"HB8ReportData.ini", Settings("11111111-2222-4333-8444-555555555555", badges, fr3, png)},
                              {fr3.toLatin1(), good}})},
        {"no name", Zip({{"HB8ReportData.ini", Settings(ShareGuid, badges, fr3, png, " ")}, {fr3.toLatin1(), good}})},
        {"unknown category", Zip({{"HB8ReportData.ini", Settings(ShareGuid, 999, fr3, png)}, {fr3.toLatin1(), good}})},
        {"broken template",
         Zip({{"HB8ReportData.ini", Settings(ShareGuid, badges, fr3, png)}, {fr3.toLatin1(), "<no template"}})},
    };
    // The archive holds its own compressed copy, so the large buffer can go before the imports
    // run.
    zeros.clear();
    const int rows = Count("csreportlist");
    // Taken before the first case and compared after each one, so a stray file is pinned to the
    // case that left it.
    const QStringList files = ReportsFolder();
    for (const auto& [what, archive] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ImportReportPackage(Catalogue, Data, archive, ShareGuid, "ann000001"), TImportResult::Invalid);
        EXPECT_EQ(Count("csreportlist"), rows);
        EXPECT_EQ(ReportsFolder(), files);
    }
}

TEST_P(ReportPackage, PictureNeverReplacesAnotherFile)
{
    const QByteArray good = Catalogue.ReadTemplate(Badge());
    // The settings will name this installed file as the report's picture, and the archive carries
    // other content under the same name.
    const QString sqlData = "sql_checked_in.sqldata";
    const QString installed = Config.ReportsFilePath + sqlData;
    WriteFileAtomically(installed, "select 1", TFileAccess::Ordinary);
    const QByteArray archive =
        Zip({{"HB8ReportData.ini", Settings(ShareGuid, Badge().CategoryID, "hb8rpt_R.fr3", sqlData)},
             {"hb8rpt_R.fr3", good},
             {sqlData.toLatin1(), "drop table csindividual"}});

    // A bad picture does not stop the import: the report comes in without one.
    EXPECT_EQ(ImportReportPackage(Catalogue, Data, archive, ShareGuid, "ann000001"), TImportResult::Imported);
    EXPECT_EQ(ReadFileBytes(installed), "select 1");
    EXPECT_FALSE(QFile::exists(Config.ReportsFilePath + ShareGuid + ".png")) << "not a PNG";
}

TEST_P(ReportPackage, DownloadFetchesImportsAndTellsEachOutcome)
{
    // Must outlive the downloads below, as they are answered by it.
    const TStorageServer storage;
    InstallSharedBucket(storage);
    const QString package = WriteTestFile(
        QString("out/") + ShareGuid + ".hb8rpt",
        BuildReportPackage(Badge(), Catalogue.ReadTemplate(Badge()), Png(), ShareGuid, "Our Badge", "For all"));
    ASSERT_TRUE(UploadSharedReportFile(package));
    const QString folder = TestFolder() + "Tolmware/HB8/";

    const auto first = DownloadUserReport(Catalogue, Data, ShareGuid, folder, "ann000001");
    EXPECT_EQ(first.Result, TImportResult::Imported);
    EXPECT_EQ(first.Title, "Report Downloaded");
    // The GUID is found in lower case too, though it was shared in upper case.
    EXPECT_TRUE(WebReportExists(Data, QString(ShareGuid).toLower()));
    // The second attempt is told apart by its title and adds no report.
    EXPECT_EQ(DownloadUserReport(Catalogue, Data, ShareGuid, folder, "ann000001").Title, "Report Exists");

    const int rows = Count("csreportlist");
    // This GUID has the right form but nothing is stored under it, so the fetch itself fails.
    const auto missing = DownloadUserReport(Catalogue, Data, "11111111-2222-4333-8444-555555555555", folder, "a");
    EXPECT_EQ(missing.Title, "Report Not Downloaded");
    EXPECT_EQ(missing.Instruction, "The report could not be downloaded. Please try again later.");
    // A name that is no GUID ends in the same message as a failed fetch, so the user sees no
    // difference.
    EXPECT_EQ(DownloadUserReport(Catalogue, Data, "../../x", folder, "a").Title, "Report Not Downloaded");
    EXPECT_EQ(Count("csreportlist"), rows);
    // The download folder only holds the package in passing, so it must be empty after success and
    // failure alike.
    EXPECT_TRUE(QDir(folder).isEmpty()) << "no package is left behind";
}

TEST_P(ReportPackage, DownloadedScriptThatNeverEndsFailsAndTheNextReportPrints)
{
    const TStorageServer storage;
    InstallSharedBucket(storage);
    // The script is well formed and simply never ends, so the import has to accept it; the trouble
    // shows only when the report is prepared.
    const QByteArray looping = "<Report Version='1'><Script>begin\n  while True do;\nend.</Script>"
                               "<Page PaperWidth='384' PaperHeight='192'/></Report>";
    const QString package = WriteTestFile(QString("out/") + ShareGuid + ".hb8rpt",
                                          BuildReportPackage(Badge(), looping, Png(), ShareGuid, "Spinner", ""));
    ASSERT_TRUE(UploadSharedReportFile(package));
    ASSERT_EQ(DownloadUserReport(Catalogue, Data, ShareGuid, TestFolder() + "in/", "ann000001").Result,
              TImportResult::Imported);

    const auto downloaded =
        std::ranges::find(Catalogue.Reports().Reports(), QString(ShareGuid), &checkin::TReportInfo::ReportGUID);
    ASSERT_NE(downloaded, Catalogue.Reports().Reports().end());
    // Both reports get the same data, so the different outcomes come from the reports alone.
    const TDataSetList badgeData = LabelDataSets(Data, Config, BadgeForm);
    const TPrepareResult spun = PrepareReport(LoadReport(Catalogue, *downloaded), badgeData);
    EXPECT_EQ(spun.Outcome, TPrepareOutcome::Failed);
    // The failure must come from the limit on script steps and not from some other error.
    EXPECT_THAT(spun.ErrorText().toStdString(), testing::HasSubstr("steps"));

    // The stopped script must leave nothing behind that keeps an ordinary report from being
    // prepared in the same process.
    const TPrepareResult next = PrepareReport(LoadReport(Catalogue, Badge()), badgeData);
    EXPECT_TRUE(next.Succeeded()) << next.ErrorText().toStdString();
    EXPECT_GT(next.Pages.PageCount(), 0);
}

} // namespace
} // namespace harbane::test
