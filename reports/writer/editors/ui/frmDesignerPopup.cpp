/*
 * Provides a frameless popup window that holds content in a layout, draws its own border and
 * stores its size on closing.
 */
#include "reports/writer/editors/ui/frmDesignerPopup.h"

#include "common/settings/VXIniFile.h"
#include "common/ui/VXActions.h"
#include "common/ui/forms/VXSizeGrip.h"

#include <QPainter>
#include <QVBoxLayout>

namespace harbane::reports {

TDesignerPopup::TDesignerPopup(QString settingsFile, QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FSettingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("DesignerPopup"));
    // The popup deletes itself when closed, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(732, 400);
    auto* layout = new QVBoxLayout(this);
    // Leaves one pixel free on each side for the line that paintEvent() draws.
    layout->setContentsMargins(1, 1, 1, 1);
    new TVXSizeGrip(this);
}

void TDesignerPopup::SetContent(QWidget* content)
{
    layout()->addWidget(content);
}

void TDesignerPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TDesignerPopup::closeEvent(QCloseEvent* event)
{
    // Written before the base class handles the event. Without a settings file the size is simply
    // dropped.
    if (!FSettingsFile.isEmpty())
        RunAction(this, [this] {
            WriteIniInteger(FSettingsFile, QStringLiteral("ReportWriter"), QStringLiteral("ReportWriterPopFormWidth"),
                            width());
            WriteIniInteger(FSettingsFile, QStringLiteral("ReportWriter"), QStringLiteral("ReportWriterPopFormHeight"),
                            height());
        });
    QWidget::closeEvent(event);
}

} // namespace harbane::reports
