#pragma once

#include "checkin/frame/ui/ciGridStyles.h"
#include "common/ui/theme/VXThemeStyle.h"

namespace harbane {
class TKioskBadgeButton;
class TKioskButton;
class TKioskCheckOutCard;
class TKioskEventButton;
class TVXMetroButton;
class TVXMetroSwitch;
class TVXTouchKeyboard;
} // namespace harbane

namespace harbane::checkin {

/// The colours of the touch controls.
struct TKioskButtonColors
{
    explicit TKioskButtonColors(const TThemeColors& theme);

    QColor ColorFace;
    QColor ColorDown;
    QColor ColorBorder;
    QColor ColorText;
    QColor ColorOver;
    QColor ColorDisabled;
    QColor ColorDisabledText;
    QColor ColorDisabledBorder;
    QColor ColorTextShadow;
    QColor ColorOverBorder;
    QColor ColorControlBackground;
};

/// Check-In's look: the theme of rq2userpref.ini, and what follows from it for touch controls and lists.
/// Standard controls follow a change of theme at once; the touch controls keep their colours until they are
/// coloured again.
class TAppStyle : public TThemeStyle
{
    Q_OBJECT

public:
    static constexpr QColor ButtonOKGlobal{92, 184, 92};
    static constexpr QColor ButtonCancelGlobal{210, 0, 0};
    static constexpr QColor ButtonOverGlobal{247, 224, 137};

    TAppStyle();
    ~TAppStyle() override;

    TKioskButtonColors KioskColors() const { return TKioskButtonColors(Colors()); }
    const TGridStyles& GridStyles() const { return FGridStyles; }

    /// The face depends on the button's use type.
    void SetKioskButtonColors(TKioskButton* button) const;
    void SetKioskButtonColors(TVXMetroButton* button) const;
    void SetKioskSwitchColors(TVXMetroSwitch* control) const;
    void SetKioskEventButtonColors(TKioskEventButton* button) const;
    void SetKioskBadgeButtonColors(TKioskBadgeButton* button) const;
    void SetKioskCheckOutCardButtonColors(TKioskCheckOutCard* card) const;
    void SetKeyboardColors(TVXTouchKeyboard* keyboard) const;
    /// All of the above, for every such control in the container.
    void ColorTouchControls(const QWidget* container) const;

    /// Shows the flat message in the theme's colours. FirstButton is yes; without `noText` it is a notice.
    int ShowMetroMessage(QWidget* owner, const QString& mainText, const QString& subText,
                         const QString& yesText = tr("OK"), const QString& noText = {}) const;

private:
    TGridStyles FGridStyles;
};

/// The newest style object, which is the loader's. While there is none, one with the default theme stands in.
TAppStyle& AppStyle();

/// Gives the theme's text colour to the container's kiosk and event buttons. Labels and the other standard
/// controls have it from the skin already.
void ApplyThemeTextColor(const QWidget* container);
/// Makes ApplyThemeTextColor pass the control over.
void KeepOwnTextColor(QWidget* control);

} // namespace harbane::checkin
