#include "tools/freshen/fwFreshen.h"

#include "common/net/VXHTTP.h"
#include "common/settings/VXInstallation.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXShell.h"
#include "tools/freshen/fwDownload.h"
#include "tools/freshen/fwSignature.h"

#include <QDir>
#include <QFile>

namespace harbane::freshen {
namespace {

/// A server that does not take a connection within this time counts as out of reach.
constexpr std::chrono::milliseconds MostConnectionWait = std::chrono::seconds(10);

} // namespace

TFreshenSettings InstalledSettings(const QStringList& arguments)
{
    return {.ProgramFolder = ProgramFolder(),
            .ServerUrl = InstallationSetting("UPDATE", "SERVER"),
            .PublicKey = InstallationSetting("UPDATE", "PUBLIC_KEY"),
            .Argument = arguments.value(1)};
}

TFreshen::TFreshen(TFreshenView& view, TFreshenSettings settings)
    : FView(view), FSettings(std::move(settings)), FSilent(FSettings.Argument.toUpper() == "/S")
{
    FView.OnAction([this] { ActionClick(); });
}

void TFreshen::StartUpdateCheck()
{
    ShowInstalledVersion();
    FView.SetMessage(tr("Checking for update... Please wait..."));
    CheckForUpdate();
}

void TFreshen::ShowInstalledVersion()
{
    FInstalled = ReadInstalledVersion(FSettings.ProgramFolder);
    const QString version = FInstalled.SystemVersion == 0 ? tr("Unknown Version") : FInstalled.DisplayVersion;
    FView.SetInstalledVersion(tr("Installed Version: %1").arg(version));
}

void TFreshen::CheckForUpdate()
{
    if (!CanConnectTo(FSettings.ServerUrl, std::min(FSettings.Timeout, MostConnectionWait))) {
        if (!FSilent)
            FView.Message(tr("Not Connected"), {},
                          tr("There was a problem connecting to the Internet.\n\nPlease check you Internet connection "
                             "and try again."),
                          TMessageKind::Error);
        return;
    }
    FVersionChecked = false;
    FPublished = FetchPublishedVersion();
    FView.SetAvailableVersion(tr("Available Version: %1").arg(FPublished.DisplayVersion), false);
    Offer(CompareVersions(FInstalled.SystemVersion, FPublished.SystemVersion));
}

TPublishedVersion TFreshen::FetchPublishedVersion()
{
    QString server = FSettings.ServerUrl;
    while (server.endsWith('/'))
        server.chop(1);
    const QString infoFile = WorkFolder() + "rq2url.inf";
    QFile::remove(infoFile);
    if (!DownloadFile(server + "/rq2url.inf", infoFile, {}, FSettings.Timeout))
        return {};
    TPublishedVersion published = ReadPublishedVersion(infoFile);
    QFile::remove(infoFile);
    return published;
}

void TFreshen::Offer(TCheckState state)
{
    switch (state) {
    case TCheckState::UpToDate:
        FVersionChecked = true;
        FView.SetAction(tr("Reinstall Current Version"), true);
        FView.SetMessage(tr("You are using the current version of Check-In.\nIf directed by the Check-In helpdesk you "
                            "can reinstall the current version."));
        if (!FSilent)
            FView.ShowModal();
        break;
    case TCheckState::UpdateAvailable:
    case TCheckState::InstalledUnknown:
        FVersionChecked = true;
        FView.SetAction(tr("Download and Install Update"), true);
        FView.SetMessage(tr("An Update for Check-In is Available."));
        FView.SetAvailableVersion(tr("Available Version: %1").arg(FPublished.DisplayVersion), true);
        FView.ShowModal();
        break;
    case TCheckState::PublishedUnknown: {
        const QString text = tr("There was an error checking the software version.\n\nPlease check your internet "
                                "connection and firewall settings and try again.");
        FView.SetAction(tr("Error Checking Available Version"), false);
        FView.SetMessage(text);
        FView.Message(tr("Version Check Error"), {}, text, TMessageKind::Error);
        FView.Close();
        break;
    }
    }
}

void TFreshen::ActionClick()
{
    if (FVersionChecked)
        DownloadAndInstall();
    else
        CheckForUpdate();
}

void TFreshen::DownloadAndInstall()
{
    FView.SetMessage(tr("Please wait while the update is downloaded."));
    FView.SetActionEnabled(false);
    FView.SetMessage(tr("Downloading update... Please wait..."));
    FView.ShowProgress(0);

    const QString setupFile = WorkFolder() + FPublished.SetupFileName;
    QFile::remove(setupFile);
    QString url = FPublished.SetupFileUrl;
    if (!url.endsWith('/'))
        url += '/';
    url = TVXHTTP::URLEncodePath(url + FPublished.SetupFileName);
    const auto progress = [this](qint64 received, qint64 total) { ShowDownloadProgress(received, total); };
    if (!DownloadFile(url, setupFile, progress, FSettings.Timeout)) {
        const QString text = tr("The update could not be downloaded.");
        FView.SetMessage(text);
        FView.HideProgress();
        FView.Message(tr("Install Update"), text, {}, TMessageKind::Error);
        FView.SetActionEnabled(true);
        return;
    }
    Install(setupFile);
    FView.Close();
}

void TFreshen::ShowDownloadProgress(qint64 received, qint64 total)
{
    const QString waiting = tr("Please wait while the update is downloaded.");
    if (total <= 0) {
        FView.SetMessage(waiting);
        FView.ShowProgress(std::nullopt);
        return;
    }
    const int percent = int(std::clamp<qint64>(received * 100 / total, 0, 100));
    FView.ShowProgress(percent);
    FView.SetMessage(waiting + "\n" + QString::number(percent) + "%");
}

void TFreshen::Install(const QString& setupFile)
{
    FView.SetMessage(tr("Installing the update... Please wait..."));
    // Verified first, so that nobody closes Check-In for an update that will not run.
    if (!IsSignedByPublisher(setupFile)) {
        QFile::remove(setupFile);
        FView.Message(tr("Install Update"), tr("The update could not be verified and was not installed."), {},
                      TMessageKind::Error);
        return;
    }
    if (FSettings.Argument == "/S")
        FView.Message(tr("Install Update"),
                      tr("To install the update you must now close of Check-In.\nOnce Check-In is closed click OK to "
                         "continue."),
                      tr("Please be sure to close Check-In before you continue."), TMessageKind::Warning);

    // Only now may it run: until it was verified nobody knew what it was.
    QFile::setPermissions(setupFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!StartHiddenProgram(setupFile)) {
        FView.Message(tr("Install Update"), tr("The update could not be started."), {}, TMessageKind::Error);
        return;
    }
    // The setup program runs from the folder, so it stays.
    FWorkFolder.value().setAutoRemove(false);
}

bool TFreshen::IsSignedByPublisher(const QString& setupFile) const
{
    try {
        return IsSignedBy(ReadFileBytes(setupFile), FPublished.Signature, FSettings.PublicKey);
    } catch (const EError&) {
        return false;
    }
}

QString TFreshen::WorkFolder()
{
    if (!FWorkFolder) {
        FWorkFolder.emplace(TempFolder() + "freshen-XXXXXX");
        if (!FWorkFolder->isValid())
            throw EFileError(tr("No folder could be made in %1.").arg(QDir::toNativeSeparators(TempFolder())));
    }
    return FWorkFolder->path() + '/';
}

} // namespace harbane::freshen
