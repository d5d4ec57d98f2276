/*
 * Works out the colours of the touch controls from the current theme and writes them into the
 * controls. SetCommonColors gives a flat control its basic set, and the setters for single kinds
 * put their own roles on top, so they have to call it first. ColorTouchControls picks the right
 * setter for each control below a container. Style objects enter themselves in one shared list
 * while they live, and AppStyle hands out the last of them.
 */
#include "checkin/frame/ui/ciStyle.h"

#include "common/system/VXFolders.h"
#include "common/text/VXGraphics.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/controls/VXKioskCheckOutCard.h"
#include "common/ui/controls/VXMetroButton.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/dialogs/VXMetroMessageDialog.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

namespace harbane::checkin {

namespace {

// A dynamic property that KeepOwnTextColor sets and ApplyThemeTextColor reads. On a control that
// never got it, it reads as false, so following the theme is the default.
constexpr auto OwnTextColor = "OwnTextColor";

// The living styles in the order of their construction, not owned by the list. The constructor
// appends and the destructor removes, so the last entry is the newest that still exists.
QList<TAppStyle*> Styles;

TGridStyles LoadGridStyles()
{
    return TGridStyles::Load(MembershipSettingsFolder() + "rqmsuser.ini", TAppStyle::ButtonOverGlobal);
}

void SetCommonColors(TFlatControl& control, const TThemeColors& theme)
{
    const TKioskButtonColors kiosk(theme);
    // Text and Over come from the theme and from ButtonOverGlobal, not from ColorText and
    // ColorOver of TKioskButtonColors. A change to those two members has no effect on these
    // controls.
    control.SetColors({
        {TColorRole::Face, kiosk.ColorFace},
        {TColorRole::Down, kiosk.ColorDown},
        {TColorRole::Border, kiosk.ColorBorder},
        {TColorRole::Text, theme.ThemeTextColor},
        {TColorRole::Over, TAppStyle::ButtonOverGlobal},
        {TColorRole::Disabled, kiosk.ColorDisabled},
        {TColorRole::DisabledText, kiosk.ColorDisabledText},
        {TColorRole::DisabledBorder, kiosk.ColorDisabledBorder},
    });
}

} // namespace

// Members are initialised in the order in which the struct declares them, whatever the order here.
// ColorBorder and ColorDisabledBorder copy ColorDown, so it must stay declared before both.
TKioskButtonColors::TKioskButtonColors(const TThemeColors& theme)
    : ColorFace(LighterColor(theme.AccentColor, 30)),
      ColorDown(DarkerColor(theme.AccentColor, 20)),
      ColorBorder(ColorDown),
      ColorText(Qt::black),
      ColorOver(LighterColor(theme.AccentColor, 10)),
      ColorDisabled(DarkerColor(theme.AccentColor, 50)),
      ColorDisabledText(LighterColor(theme.AccentColor, 90)),
      ColorDisabledBorder(ColorDown),
      ColorTextShadow(LighterColor(theme.AccentColor, 80)),
      ColorOverBorder(255, 128, 0),
      ColorControlBackground(theme.ThemePrimaryColor)
{
}

TAppStyle::TAppStyle()
    : TThemeStyle({.SettingsFile = CheckInSettingsFolder() + "rq2userpref.ini"}, TThemeScope::Application),
      FGridStyles(LoadGridStyles())
{
    // FGridStyles is a copy that was read from a file, so it has to be loaded again when the theme
    // changes.
    connect(this, &TThemeStyle::ThemeChanged, this, [this] { FGridStyles = LoadGridStyles(); });
    Styles.append(this);
}

TAppStyle::~TAppStyle()
{
    Styles.removeOne(this);
}

void TAppStyle::SetKioskButtonColors(TKioskButton* button) const
{
    // The common colours include a face, so they must come first. In the reverse order they would
    // overwrite the cancel or OK colour chosen below.
    SetCommonColors(*button, Colors());
    if (button->ButtonUseType() == TButtonUseType::Cancel)
        button->SetColor(TColorRole::Face, ButtonCancelGlobal);
    else if (button->ButtonUseType() != TButtonUseType::Normal)
        button->SetColor(TColorRole::Face, ButtonOKGlobal);
}

void TAppStyle::SetKioskButtonColors(TVXMetroButton* button) const
{
    SetCommonColors(*button, Colors());
}

void TAppStyle::SetKioskSwitchColors(TVXMetroSwitch* control) const
{
    SetCommonColors(*control, Colors());
    control->SetColors({
        {TColorRole::On, KioskColors().ColorFace},
        {TColorRole::Off, KioskColors().ColorDisabled},
        {TColorRole::TextChecked, Colors().ThemeTextColor},
        {TColorRole::TextUnchecked, Colors().ThemeTextColor},
        {TColorRole::Button, ButtonOverGlobal},
    });
}

void TAppStyle::SetKioskEventButtonColors(TKioskEventButton* button) const
{
    SetCommonColors(*button, Colors());
}

void TAppStyle::SetKioskBadgeButtonColors(TKioskBadgeButton* button) const
{
    SetCommonColors(*button, Colors());
}

void TAppStyle::SetKioskCheckOutCardButtonColors(TKioskCheckOutCard* card) const
{
    const TKioskButtonColors kiosk = KioskColors();
    SetCommonColors(*card, Colors());
    card->SetColors({
        {TColorRole::Background, kiosk.ColorControlBackground},
        {TColorRole::TextShadow, kiosk.ColorTextShadow},
        {TColorRole::OverBorder, kiosk.ColorOverBorder},
    });
}

void TAppStyle::SetKeyboardColors(TVXTouchKeyboard* keyboard) const
{
    const TKioskButtonColors kiosk = KioskColors();
    const QColor text = Colors().ThemeTextColor;
    keyboard->SetKeyboardColors({
        .OuterEdgeColor1 = kiosk.ColorBorder,
        .OuterEdgeColor2 = kiosk.ColorBorder,
        .OuterEdgeColor3 = kiosk.ColorDisabledBorder,
        .InnerEdgeColors1 = kiosk.ColorFace,
        .InnerEdgeColors2 = kiosk.ColorDown,
        .InnerEdgeColors3 = kiosk.ColorFace,
        .BkStartColors1 = kiosk.ColorFace,
        .BkStartColors2 = kiosk.ColorDown,
        .BkStartColors3 = kiosk.ColorDisabled,
        .BkEndColors1 = kiosk.ColorFace,
        .BkEndColors2 = kiosk.ColorDown,
        .BkEndColors3 = kiosk.ColorDisabled,
        .TextColors1 = text,
        .TextColors2 = text,
        .TextColors3 = kiosk.ColorDisabledText,
    });
    keyboard->SetColor(Colors().AccentColor);
}

void TAppStyle::ColorTouchControls(const QWidget* container) const
{
    // The search goes through all levels of children. Kinds with roles of their own are tested
    // before TFlatControl, which they also are; tested later, they would get the common colours
    // only. Event, badge and metro buttons need no branch, since their setters do no more than the
    // one for flat controls.
    for (QWidget* child : container->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<TKioskButton*>(child))
            SetKioskButtonColors(button);
        else if (auto* control = qobject_cast<TVXMetroSwitch*>(child))
            SetKioskSwitchColors(control);
        else if (auto* card = qobject_cast<TKioskCheckOutCard*>(child))
            SetKioskCheckOutCardButtonColors(card);
        else if (auto* flat = qobject_cast<TFlatControl*>(child))
            SetCommonColors(*flat, Colors());
        else if (auto* keyboard = qobject_cast<TVXTouchKeyboard*>(child))
            SetKeyboardColors(keyboard);
    }
}

int TAppStyle::ShowMetroMessage(QWidget* owner, const QString& mainText, const QString& subText, const QString& yesText,
                                const QString& noText) const
{
    TMetroMessage message(owner);
    message.SetColors(Colors().AccentColor, Colors().AccentBorderColor, Colors().ThemeTextColor);
    return message.MetroMessageDialog(mainText, subText, yesText, noText);
}

TAppStyle& AppStyle()
{
    // The constructor enters the new object in Styles, so the list is not empty when last() is
    // called. The application object becomes its parent and deletes it. A style that is built
    // later goes behind it and takes its place.
    if (Styles.isEmpty())
        (new TAppStyle)->setParent(QCoreApplication::instance());
    return *Styles.last();
}

void ApplyThemeTextColor(const QWidget* container)
{
    for (auto* control : container->findChildren<TFlatControl*>()) {
        // The search also finds other flat controls, such as switches and check-out cards; these
        // are left as they are.
        const bool themed = qobject_cast<TKioskButton*>(control) || qobject_cast<TKioskEventButton*>(control);
        if (themed && !control->property(OwnTextColor).toBool())
            control->SetColor(TColorRole::Text, AppStyle().Colors().ThemeTextColor);
    }
}

void KeepOwnTextColor(QWidget* control)
{
    control->setProperty(OwnTextColor, true);
}

} // namespace harbane::checkin
