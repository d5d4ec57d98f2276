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

TVXPanel* Band(const TLayoutItem& content, int verticalMargin, const QColor& color, const QColor& text)
{
    auto* page = new QWidget;
    page->setMaximumSize(LargestPage);
    SetContent(page, content.Margins({SideMargin, verticalMargin, SideMargin, verticalMargin}));

    auto* band = new TVXPanel;
    band->SetColor(color, text);
    SetContent(band, Row{Stretch(0), Grow(page), Stretch(0)}.Spacing(0).Margins(0));
    return band;
}

QColor Blend(const QColor& base, const QColor& tint, float share)
{
    const auto mix = [share](float from, float to) { return std::lerp(from, to, share); };
    return QColor::fromRgbF(mix(base.redF(), tint.redF()), mix(base.greenF(), tint.greenF()),
                            mix(base.blueF(), tint.blueF()));
}

void LightWhenTicked(TKioskButton& button)
{
    Emphasize(button, button.Checked() ? TEmphasis::Chosen : TEmphasis::Plain);
}

} // namespace

void TTouchForm::UpdateScreen(const TAppConfiguration& config, QSize windowSize)
{
    if (config.CheckScreenInTypes != TCheckScreenInTypes::CHECKINSCREEN_SELF)
        return SetDefaultSize(windowSize);

    // A place that was saved at a desk must not shrink the kiosk.
    SetFormSizeINI({});
    SetSaveFormSize(false);
    // Not every window manager lets a dialog fill the display.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry((parentWidget() ? parentWidget()->screen() : screen())->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void TTouchForm::SetPage(const TLayoutItem& header, const TLayoutItem& body, const TLayoutItem& commands)
{
    const TThemeColors& theme = AppStyle().Colors();
    const QPalette skin = QApplication::palette();
    SetContent(Column{
        Band(header, 14, skin.color(QPalette::Active, QPalette::Highlight),
             skin.color(QPalette::Active, QPalette::HighlightedText)),
        Grow(Band(body.Spacing(TouchGap), 14, theme.ThemePrimaryColor, theme.ThemeTextColor)),
        Band(commands.Spacing(TouchGap), 12, theme.AccentColor, theme.ThemeTextColor),
    }
                   .Spacing(0)
                   .Margins(0));
    ColorTouchForm(*this);
}

QLabel* TouchLabel(const QString& name, int points, bool bold, const QString& text)
{
    QLabel* label = PlainLabel(text);
    label->setObjectName(name);
    label->setFont(SizedFont(points, bold));
    label->setWordWrap(true);
    return label;
}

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
    QObject::connect(button, &TKioskButton::toggled, button, [button] { LightWhenTicked(*button); });
    return button;
}

void Emphasize(TFlatControl& control, TEmphasis emphasis)
{
    const QPalette skin = QApplication::palette();
    const QColor accent = skin.color(QPalette::Active, QPalette::Highlight);
    QColor face = skin.color(QPalette::Active, QPalette::Base);
    QColor text = skin.color(QPalette::Active, QPalette::Text);
    QColor border = AppStyle().KioskColors().ColorBorder;
    const QColor disabled = Blend(AppStyle().Colors().ThemePrimaryColor, face, 0.25F);

    if (emphasis == TEmphasis::Tinted) {
        face = Blend(face, accent, 0.08F);
        border = accent;
    } else if (emphasis == TEmphasis::Chosen) {
        face = border = accent;
        text = skin.color(QPalette::Active, QPalette::HighlightedText);
    } else if (emphasis == TEmphasis::Missing) {
        face = TAppStyle::ButtonOverGlobal;
        border = DarkerColor(face, 35);
    }

    control.SetColors({
        {TColorRole::Face, face},
        {TColorRole::Over, DarkerColor(face, 8)},
        {TColorRole::Down, DarkerColor(face, 16)},
        {TColorRole::Border, border},
        {TColorRole::Text, text},
        {TColorRole::Disabled, disabled},
        {TColorRole::DisabledText, Blend(disabled, AppStyle().Colors().ThemeTextColor, 0.6F)},
        {TColorRole::DisabledBorder, Blend(disabled, border, 0.5F)},
    });
}

void ColorTouchForm(const QWidget& window)
{
    AppStyle().ColorTouchControls(&window);
    for (TKioskButton* button : window.findChildren<TKioskButton*>()) {
        if (button->ButtonUseType() == TButtonUseType::Normal)
            LightWhenTicked(*button);
    }
    for (TVXTouchKeyboard* keyboard : window.findChildren<TVXTouchKeyboard*>()) {
        keyboard->SetColor(AppStyle().Colors().ThemePrimaryColor);
        keyboard->SetKeyRounding(int(CornerRadius));
    }
}

void KeepPlaceWhenHidden(QWidget& control)
{
    QSizePolicy policy = control.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control.setSizePolicy(policy);
}

} // namespace harbane::checkin
