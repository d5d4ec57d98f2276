#pragma once

#include <QPointer>
#include <QWidget>

namespace harbane {

enum class TIconImageType { iconBlank, iconHelp, iconInfo };

/// Shows a help text beside a control until the user clicks or types elsewhere. A program's loader holds one.
class TVXPopMessageBox
{
public:
    TVXPopMessageBox();
    ~TVXPopMessageBox();
    Q_DISABLE_COPY_MOVE(TVXPopMessageBox)

    /// Closes the panel that is still open, if any.
    void ShowPopMessageBox(QWidget* sender, const QString& caption, const QString& text, TIconImageType iconType);

private:
    QPointer<QWidget> FPopMessageForm;
};

/// Uses the newest TVXPopMessageBox, and does nothing while there is none.
void ShowPopMessage(QWidget* sender, TIconImageType iconType, const QString& caption, const QString& text);

} // namespace harbane
