#pragma once

#include <QWidget>

namespace harbane::reports {

/// The borderless window that the writer's pickers and lists drop down in: framed by a gray line, resized by its grip,
/// and closed when the user turns elsewhere. Its last size is written to the settings file whenever it closes.
class TDesignerPopup : public QWidget
{
    Q_OBJECT

public:
    /// `settingsFile` may be empty, which keeps nothing.
    TDesignerPopup(QString settingsFile, QWidget* owner = nullptr);

    void SetContent(QWidget* content);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString FSettingsFile;
};

} // namespace harbane::reports
