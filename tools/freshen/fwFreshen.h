#pragma once

#include "tools/freshen/fwVersionInfo.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>

namespace harbane::freshen {

enum class TMessageKind { Error, Warning };

/// The updater's one window, as the check sees it.
class TFreshenView
{
public:
    virtual ~TFreshenView() = default;

    virtual void OnAction(std::function<void()> action) = 0;
    virtual void SetMessage(const QString& text) = 0;
    virtual void SetInstalledVersion(const QString& text) = 0;
    /// Stands out when it is the one to install.
    virtual void SetAvailableVersion(const QString& text, bool standsOut) = 0;
    virtual void SetAction(const QString& caption, bool enabled) = 0;
    virtual void SetActionEnabled(bool enabled) = 0;
    /// Shows the bar; without a value it keeps its position.
    virtual void ShowProgress(std::optional<int> percent) = 0;
    virtual void HideProgress() = 0;
    /// Returns when the window has been closed; at once when it is already shown.
    virtual void ShowModal() = 0;
    virtual void Close() = 0;
    /// Returns when the user has read it.
    virtual void Message(const QString& title, const QString& instruction, const QString& content,
                         TMessageKind kind) = 0;
};

struct TFreshenSettings
{
    /// Ends in a slash.
    QString ProgramFolder;
    /// rq2url.inf lies at its root.
    QString ServerUrl;
    QString PublicKey;
    /// The first argument, as it was typed.
    QString Argument;
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
};

/// From installation.ini and the command line.
TFreshenSettings InstalledSettings(const QStringList& arguments);

/// One run of the updater: checks for a newer version, offers it, and runs its setup program when the publisher
/// signed it. Started with "/S" it says nothing unless there is an update.
class TFreshen
{
    Q_DECLARE_TR_FUNCTIONS(TFreshen)

public:
    TFreshen(TFreshenView& view, TFreshenSettings settings);

    /// Returns when the check, and any window that it opened, are done.
    void StartUpdateCheck();

private:
    void ShowInstalledVersion();
    void CheckForUpdate();
    TPublishedVersion FetchPublishedVersion();
    void Offer(TCheckState state);
    void ActionClick();
    void DownloadAndInstall();
    void ShowDownloadProgress(qint64 received, qint64 total);
    void Install(const QString& setupFile);
    bool IsSignedByPublisher(const QString& setupFile) const;
    /// A folder that only this user can enter, made for this run.
    QString WorkFolder();

    TFreshenView& FView;
    TFreshenSettings FSettings;
    bool FSilent;
    TInstalledVersion FInstalled;
    TPublishedVersion FPublished;
    bool FVersionChecked = false;
    std::optional<QTemporaryDir> FWorkFolder;
};

} // namespace harbane::freshen
