#pragma once

#include "common/ui/forms/VXForm.h"
#include "tools/freshen/fwFreshen.h"

class QLabel;
class QProgressBar;

namespace harbane {
class TVXMetroButton;
}

namespace harbane::freshen {

/// The updater's window: what is installed, what is published, and the one button that acts on it.
class TFreshenMainForm : public TVXForm, public TFreshenView
{
    Q_OBJECT

public:
    explicit TFreshenMainForm(QWidget* owner = nullptr);

    void OnAction(std::function<void()> action) override;
    void SetMessage(const QString& text) override;
    void SetInstalledVersion(const QString& text) override;
    void SetAvailableVersion(const QString& text, bool standsOut) override;
    void SetAction(const QString& caption, bool enabled) override;
    void SetActionEnabled(bool enabled) override;
    void ShowProgress(std::optional<int> percent) override;
    void HideProgress() override;
    void ShowModal() override;
    void Close() override;
    void Message(const QString& title, const QString& instruction, const QString& content, TMessageKind kind) override;

private:
    QLabel* FMessage;
    QLabel* FInstalledVersion;
    QLabel* FAvailableVersion;
    QProgressBar* FProgress;
    TVXMetroButton* FAction;
    std::function<void()> FActionHandler;
};

} // namespace harbane::freshen
