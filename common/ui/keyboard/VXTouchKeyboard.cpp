#include "common/ui/keyboard/VXTouchKeyboard.h"

#include "common/keyboard/VXKeyboardLayouts.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace harbane {
namespace {

constexpr int ChangeInterval = 100;

const TVirtualKeyLayout& NoLayout()
{
    static const TVirtualKeyLayout empty;
    return empty;
}

int LimitOf(int maximum)
{
    return maximum > 0 ? maximum : QWIDGETSIZE_MAX;
}

/// Captions grow with the keyboard, but shrink less than it does: they have to stay legible.
qreal CaptionScale(const TVirtualKeyLayout& layout, QSizeF size)
{
    const qreal scale =
        std::min(size.width() / std::max<int>(layout.Width, 1), size.height() / std::max<int>(layout.Height, 1));
    return std::max(scale, 0.85);
}

} // namespace

TVXTouchKeyboard::TVXTouchKeyboard(QWidget* parent)
    : QWidget(parent), FKeymap(FDesktop.Read()), FPanel(NoLayout(), FKeymap, false)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(tr("Touch keyboard"));

    FChangeTimer.setSingleShot(true);
    FChangeTimer.setInterval(ChangeInterval);
    connect(&FChangeTimer, &QTimer::timeout, this, [this] {
        FJustTyped.clear();
        Redraw();
    });
    connect(&FRepeatTimer, &QTimer::timeout, this, &TVXTouchKeyboard::RepeatKeys);
    connect(&FDesktop, &TActiveKeymap::Changed, this, &TVXTouchKeyboard::FollowDesktop);
    Rebuild();
}

TVXTouchKeyboard::~TVXTouchKeyboard()
{
    ReleaseKeys();
}

void TVXTouchKeyboard::SetLayout(const QString& type)
{
    if (std::exchange(FLayout, type) != type)
        Rebuild();
}

void TVXTouchKeyboard::SetKeymap(const TKeymap& keymap)
{
    FKeymap = keymap;
    Rebuild();
}

void TVXTouchKeyboard::SetKeyboardColors(const TKeyboardColors& colors)
{
    FColors = colors;
    update();
}

void TVXTouchKeyboard::SetKeyRounding(int rounding)
{
    FKeyRounding = rounding;
    update();
}

void TVXTouchKeyboard::SetDrawingStyle(TDrawingStyle style)
{
    FDrawingStyle = style;
    update();
}

QColor TVXTouchKeyboard::Color() const
{
    return FColor.isValid() ? FColor : palette().color(QPalette::Window);
}

void TVXTouchKeyboard::SetColor(const QColor& color)
{
    FColor = color;
    update();
}

void TVXTouchKeyboard::SetGradient(const QColor& start, const QColor& end)
{
    FGradientStart = start;
    FGradientEnd = end;
    update();
}

void TVXTouchKeyboard::Redraw()
{
    std::vector<TKeyFace> faces;
    bool resized = false;
    for (const TKeyboardButton& button : FPanel.Buttons()) {
        const size_t index = faces.size();
        const TKeyFace& face = faces.emplace_back(FaceOf(button));
        const TKeyFace* before = index < FFaces.size() ? &FFaces[index] : nullptr;
        if (!before || *before != face)
            update(button.Bounds);
        // A caption of the form's that comes, goes or changes may change the size of all the others.
        const bool formKey = face.FormCaption || (before && before->FormCaption);
        resized |= formKey && (!before || before->Caption != face.Caption);
    }
    if (resized)
        update();
    FFaces = std::move(faces);
}

QSize TVXTouchKeyboard::sizeHint() const
{
    return {FPanel.Layout().Width, FPanel.Layout().Height};
}

void TVXTouchKeyboard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops({{0, FGradientStart}, {1, FGradientEnd}});
    painter.fillRect(rect(), FDrawingStyle == TDrawingStyle::dsGradient ? QBrush(gradient) : QBrush(Color()));

    // The form's words share the largest size at which all of them fit: a longer one would look smaller alone.
    const qreal scale = CaptionScale(FPanel.Layout(), size());
    qreal formScale = scale;
    for (const TKeyFace& face : FFaces) {
        if (face.FormCaption)
            formScale = std::min(formScale, CaptionFit(face, scale));
    }
    for (const TKeyFace& face : FFaces) {
        if (event->region().intersects(face.Rect))
            PaintKey(painter, face, FColors, FKeyRounding, face.FormCaption ? formScale : scale);
    }
}

void TVXTouchKeyboard::Rebuild()
{
    ReleaseKeys();
    const TVirtualKeyLayout* found = TKeyboardLayouts::Instance().BestFor(FLayout, FKeymap.Language());
    const TVirtualKeyLayout& layout = found ? *found : NoLayout();
    const bool otherType = layout.KeyboardType != FPanel.Layout().KeyboardType;
    FPanel = TKeyPanel(layout, FKeymap, FDesktop.CapsLock());

    // A change of language leaves alone the size that the form has given us.
    if (otherType) {
        setMinimumSize(layout.MinWidth, layout.MinHeight);
        setMaximumSize(LimitOf(layout.MaxWidth), LimitOf(layout.MaxHeight));
        updateGeometry();
    }
    FPanel.Resize(size());
    Redraw();
    update();
}

void TVXTouchKeyboard::FollowDesktop()
{
    try {
        // The desktop announces one change several times, and also each turn from a keyboard to a scanner.
        // That must not take a key from under a finger.
        const TKeymap keymap = FDesktop.Read();
        if (keymap == FKeymap)
            return;
        SetKeymap(keymap);
        if (FFaces.empty())
            throw EError(tr("Failed to change input language"));
    } catch (const EError& error) {
        LogException(error, this);
    }
}

TKeyFace TVXTouchKeyboard::FaceOf(const TKeyboardButton& button) const
{
    const TVirtualKey& key = *button.Key;
    const TTypist& typist = FPanel.Typist();
    const TKeyMeaning meaning = typist.Meaning(key);
    TKeyFace face{button.Face, meaning.Caption, meaning.KeyImage, typist.FontSize(key)};

    for (const QString& language : {QString(), typist.Language()}) {
        if (!key.PublishedName.isEmpty() && FCaptionOverrides.HasCaption(key.PublishedName, language)) {
            face.Caption = FCaptionOverrides.GetCaption(key.PublishedName, language);
            face.Image = TKeyImage::None;
            face.FormCaption = true;
        }
    }

    if (!isEnabled())
        face.State = TKeyDrawState::dsDisabled;
    else if (FPanel.IsPressed(key) || std::ranges::count(FJustTyped, &key) > 0)
        face.State = TKeyDrawState::dsPressed;
    return face;
}

} // namespace harbane
