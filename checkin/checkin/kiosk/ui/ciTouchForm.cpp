/*
 * Gives the touch screens their common page, colours and buttons. SetPage() lays a window out in
 * three bands and then colours it by walking through its child controls, so these must be in the
 * page by then. Colours are worked out from the application's palette and style at the time of the
 * call, and are not followed up when those change. Tick buttons recolour themselves at each
 * toggle; other controls change when Emphasize() or SetFace() is called on them. While a dialog
 * blocks a window, a translucent panel lies over it.
 */
#include "checkin/checkin/kiosk/ui/ciTouchForm.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/text/VXGraphics.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/forms/VXPanel.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace harbane::checkin {
namespace {

/// Beyond this, a hand would have too far to go between the controls.
constexpr QSize LargestPage(1280, 780);
constexpr int SideMargin = 24;

// Puts the content on a page of limited size, inside a panel whose colour runs the full width.
TVXPanel* Band(const TLayoutItem& content, int verticalMargin, const QColor& color, const QColor& text)
{
    auto* page = new QWidget;
    page->setMaximumSize(LargestPage);
    SetContent(page, content.Margins({SideMargin, verticalMargin, SideMargin, verticalMargin}));

    auto* band = new TVXPanel;
    band->SetColor(color, text);
    // The page takes the width up to its maximum and the stretches share the rest: on a display
    // 1920 wide, 1280 for the page and 320 on either side.
    SetContent(band, Row{Stretch(0), Grow(page), Stretch(0)}.Spacing(0).Margins(0));
    return band;
}

// Goes from `base` at a share of 0 to `tint` at 1: black with 0.06 of white gives 0.06 in each
// channel. Alpha is not carried over, so the result is opaque.
QColor Blend(const QColor& base, const QColor& tint, float share)
{
    const auto mix = [share](float from, float to) { return std::lerp(from, to, share); };
    return QColor::fromRgbF(mix(base.redF(), tint.redF()), mix(base.greenF(), tint.greenF()),
                            mix(base.blueF(), tint.blueF()));
}

QColor SkinColor(QPalette::ColorRole role)
{
    // The active group is named so that the colours do not depend on which window has the focus.
    return QApplication::palette().color(QPalette::Active, role);
}

/// What cannot be touched fades into the page. It is shaded a little, as a light page has buttons of its own colour.
struct TDisabledColors
{
    // Face has to stay the first member, as the initializers of Text and Border read it.
    QColor Face = Blend(AppStyle().Colors().ThemePrimaryColor, AppStyle().Colors().ThemeTextColor, 0.06F);
    QColor Text = Blend(Face, AppStyle().Colors().ThemeTextColor, 0.7F);
    QColor Border = Blend(Face, AppStyle().KioskColors().ColorBorder, 0.7F);
};

/// Makes the keys look like the buttons around them.
void ColorKeys(TVXTouchKeyboard& keyboard)
{
    const TDisabledColors disabled;
    // Starts from the keyboard's present colours, so that those not named below are kept. Start
    // and end colours are made equal, which gives flat keys without a gradient.
    TKeyboardColors keys = keyboard.KeyboardColors();
    keys.BkStartColors1 = keys.BkEndColors1 = keys.InnerEdgeColors1 = SkinColor(QPalette::Base);
    keys.BkStartColors2 = keys.BkEndColors2 = keys.InnerEdgeColors2 = SkinColor(QPalette::Highlight);
    keys.BkStartColors3 = keys.BkEndColors3 = keys.InnerEdgeColors3 = disabled.Face;
    keys.TextColors1 = SkinColor(QPalette::Text);
    keys.TextColors2 = SkinColor(QPalette::HighlightedText);
    keys.TextColors3 = disabled.Text;
    keys.OuterEdgeColor3 = disabled.Border;
    keyboard.SetKeyboardColors(keys);
    keyboard.SetColor(AppStyle().Colors().ThemePrimaryColor);
    keyboard.SetKeyRounding(int(CornerRadius));
}

void LightWhenTicked(TKioskButton& button)
{
    Emphasize(button, button.Checked() ? TEmphasis::Chosen : TEmphasis::Plain);
}

} // namespace

// Only self check-in takes over the display; in the other modes the window merely gets
// `windowSize` as its default.
void TTouchForm::UpdateScreen(const TAppConfiguration& config, QSize windowSize)
{
    if (config.CheckScreenInTypes != TCheckScreenInTypes::CHECKINSCREEN_SELF)
        return SetDefaultSize(windowSize);

    // A place that was saved at a desk must not shrink the kiosk.
    SetFormSizeINI({});
    SetSaveFormSize(false);
    // Not every window manager lets a dialog fill the display.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The parent's screen is preferred, so the kiosk opens on the display where the main window
    // is. geometry() covers the whole display, including what a taskbar would take.
    setGeometry((parentWidget() ? parentWidget()->screen() : screen())->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void TTouchForm::SetPage(const TLayoutItem& header, const TLayoutItem& body, const TLayoutItem& commands)
{
    const TThemeColors& theme = AppStyle().Colors();
    // Header and commands keep the height they need, and the body takes the rest.
    const Column page{
        Band(header, 14, SkinColor(QPalette::Highlight), SkinColor(QPalette::HighlightedText)),
        Grow(Band(body.Spacing(TouchGap), 14, theme.ThemePrimaryColor, theme.ThemeTextColor)),
        Band(commands.Spacing(TouchGap), 12, theme.AccentColor, theme.ThemeTextColor),
    };
    SetContent(page.Spacing(0).Margins(0));
    // Comes after SetContent(), since it finds the controls as children of this window. A control
    // that is added later has to be coloured separately.
    ColorTouchForm(*this);
}

// Dims the window while a modal dialog blocks it. The shade also goes when the window hides, so
// that it is not still there at the next showing.
bool TTouchForm::event(QEvent* event)
{
    // Another of these screens covers this one anyway.
    if (event->type() == QEvent::WindowBlocked && isVisible()
        && !qobject_cast<TTouchForm*>(QApplication::activeModalWidget()))
        Dim();
    else if (event->type() == QEvent::WindowUnblocked || event->type() == QEvent::Hide)
        delete FShade;
    return TCheckInBaseForm::event(event);
}

void TTouchForm::Dim()
{
    // A second block must not lay one shade over another, which would darken the window further.
    delete FShade;
    FShade = new TVXPanel(this);
    FShade->SetColor(QColor(0, 0, 0, 120));
    // The new panel is the window's last child and so lies above the other controls. Its size is
    // taken once, here.
    FShade->setGeometry(rect());
    FShade->show();
}

QLabel* TouchLabel(const QString& name, int points, bool bold, const QString& text)
{
    QLabel* label = PlainLabel(text);
    label->setObjectName(name);
    label->setFont(SizedFont(points, bold));
    label->setWordWrap(true);
    return label;
}

// Any use other than Normal makes the caption bold, and has ColorTouchForm() keep the button's own
// face colour.
TKioskButton* CommandButton(const QString& name, const QString& caption, const QString& icon, TButtonUseType use)
{
    auto* button = Named<TKioskButton>(name, caption);
    button->SetButtonType(TButtonType::Glyph);
    button->SetButtonUseType(use);
    button->SetCenterText(true);
    button->SetFontSize(14, use != TButtonUseType::Normal);
    button->SetPreferredSize({180, 64});
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    if (!icon.isEmpty())
        button->SetGlyph(Icon(icon), {24, 24});
    return button;
}

TKioskButton* TickButton(const QString& name, const QString& caption)
{
    auto* button = Named<TKioskButton>(name, caption);
    button->SetCheckImages(Icon("check-square-fill"), Icon("square"));
    button->SetShowChecked(true);
    button->SetSpacing(8);
    button->SetFontSize(15);
    // The button is also the context of the connection, which therefore ends with it. This reacts
    // to changes only; the first colours come from ColorTouchForm().
    QObject::connect(button, &TKioskButton::toggled, button, [button] { LightWhenTicked(*button); });
    return button;
}

// Derives the shades for hovering and pressing from `face`, and the border too when none is given.
// The disabled colours are the same for all faces, so a disabled control looks alike whatever its
// emphasis.
void SetFace(TFlatControl& control, const QColor& face, const QColor& text, const QColor& border)
{
    const TDisabledColors disabled;
    control.SetColors({
        {TColorRole::Face, face},
        {TColorRole::Over, DarkerColor(face, 8)},
        {TColorRole::Down, DarkerColor(face, 16)},
        {TColorRole::Border, border.isValid() ? border : DarkerColor(face, 20)},
        {TColorRole::Text, text},
        {TColorRole::Disabled, disabled.Face},
        {TColorRole::DisabledText, disabled.Text},
        {TColorRole::DisabledBorder, disabled.Border},
    });
}

void Emphasize(TFlatControl& control, TEmphasis emphasis)
{
    const QColor field = SkinColor(QPalette::Base);
    const QColor accent = SkinColor(QPalette::Highlight);
    switch (emphasis) {
    case TEmphasis::Plain:
        return SetFace(control, field, SkinColor(QPalette::Text), AppStyle().KioskColors().ColorBorder);
    case TEmphasis::Tinted:
        return SetFace(control, Blend(field, accent, 0.08F), SkinColor(QPalette::Text), accent);
    case TEmphasis::Chosen:
        return SetFace(control, accent, SkinColor(QPalette::HighlightedText), accent);
    case TEmphasis::Missing:
        // Passes no border, so SetFace() uses a darker shade of the face.
        return SetFace(control, TAppStyle::ButtonOverGlobal, Qt::black);
    }
}

void ColorTouchForm(const QWidget& window)
{
    // The style goes first, as the loop below reads button faces back and overrides colours.
    AppStyle().ColorTouchControls(&window);
    for (TKioskButton* button : window.findChildren<TKioskButton*>()) {
        // Normal buttons are coloured by their tick. The others keep the face they have by now,
        // with black text and shades made from it.
        if (button->ButtonUseType() == TButtonUseType::Normal)
            LightWhenTicked(*button);
        else
            SetFace(*button, button->Color(TColorRole::Face), Qt::black);
    }
    for (TVXTouchKeyboard* keyboard : window.findChildren<TVXTouchKeyboard*>())
        ColorKeys(*keyboard);
}

// The flag is part of the size policy, so a later setSizePolicy() with two plain policies would
// drop it. Call this after the policy has been set, as the rows and columns of buttons do.
void KeepPlaceWhenHidden(QWidget& control)
{
    QSizePolicy policy = control.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control.setSizePolicy(policy);
}

} // namespace harbane::checkin
