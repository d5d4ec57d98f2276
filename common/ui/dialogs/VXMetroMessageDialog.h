#pragma once

#include "common/ui/forms/VXForm.h"

namespace harbane {

class TKioskButton;
class TVXPanel;

/// The flat, borderless message of the touch screens, with one or two large buttons. No key answers it, so that a
/// scanner cannot. Without an owner it belongs to the active window.
class TMetroMessage : public TVXForm
{
    Q_OBJECT

public:
    explicit TMetroMessage(QWidget* owner = nullptr);

    /// It starts blue, with white text. Text that would not read on the panel is drawn black or white.
    void SetColors(const QColor& panel, const QColor& border, const QColor& text);

    /// FirstButton for yes, SecondButton for anything else. An empty `buttonNoText` leaves that button out.
    int MetroMessageDialog(const QString& mainText, const QString& subText, const QString& buttonYesText,
                           const QString& buttonNoText = {});

private:
    TVXPanel* FPanelMain;
    QLabel* FMainText;
    QLabel* FSubText;
    TKioskButton* FButtonYes;
    TKioskButton* FButtonNo;
};

} // namespace harbane
