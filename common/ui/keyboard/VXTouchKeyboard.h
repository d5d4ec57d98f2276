#pragma once

#include "common/keyboard/VXKeyCaptions.h"
#include "common/keyboard/VXKeyPanel.h"
#include "common/system/keymap/VXActiveKeymap.h"
#include "common/ui/keyboard/VXKeyPainter.h"

#include <QTimer>
#include <QWidget>

class QTouchEvent;

namespace harbane {

enum class TDrawingStyle { dsNormal, dsGradient };

/// An on-screen keyboard for mouse and fingers. It never takes the focus: its key events go to the focused control
/// of its own window by the way that a real keyboard's take, and to nothing else on the desktop.
/// Its keys are black until the style colours them.
class TVXTouchKeyboard : public QWidget
{
    Q_OBJECT

public:
    /// What KeyClicked reports besides the digits.
    static constexpr int PadBackspace = 10;
    static constexpr int PadEnter = 11;

    explicit TVXTouchKeyboard(QWidget* parent = nullptr);
    ~TVXTouchKeyboard() override;

    /// "Standard" or "NumPad". A type that no layout has leaves the keyboard without keys.
    const QString& Layout() const { return FLayout; }
    void SetLayout(const QString& type);

    /// The layout chosen for the type and the input language, such as "Standard102".
    const QString& KeyboardName() const { return FPanel.Layout().KeyboardName; }

    /// Takes its characters from `keymap` until the desktop's layout changes.
    void SetKeymap(const TKeymap& keymap);

    /// Captions for keys by their published names, such as "Enter", all drawn at one size. Call Redraw after a change.
    TKeyCaptions& CaptionOverrides() { return FCaptionOverrides; }

    const TKeyboardColors& KeyboardColors() const { return FColors; }
    void SetKeyboardColors(const TKeyboardColors& colors);
    int KeyRounding() const { return FKeyRounding; }
    void SetKeyRounding(int rounding);

    /// The background is Color, which starts as the window's, or a gradient from top to bottom.
    TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle style);
    QColor Color() const;
    void SetColor(const QColor& color);
    QColor GradientStart() const { return FGradientStart; }
    QColor GradientEnd() const { return FGradientEnd; }
    void SetGradient(const QColor& start, const QColor& end);

    /// Milliseconds before a held key repeats and between repeats; with 0 for either nothing repeats.
    int RepeatDelay() const { return FRepeatDelay; }
    void SetRepeatDelay(int delay) { FRepeatDelay = delay; }
    int RepeatRate() const { return FRepeatRate; }
    void SetRepeatRate(int rate) { FRepeatRate = rate; }

    void BeginUpdate() { setUpdatesEnabled(false); }
    void EndUpdate() { setUpdatesEnabled(true); }

    /// Brings the keys' looks up to date, and repaints those that have changed.
    void Redraw();

    /// The keys as they are shown, row by row.
    const std::vector<TKeyFace>& Faces() const { return FFaces; }

    QSize sizeHint() const override;

signals:
    /// A key of the numeric pad has been clicked, and typed: 0 to 9, PadBackspace or PadEnter.
    void KeyClicked(int key);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Rebuild();
    void FollowDesktop();
    TKeyFace FaceOf(const TKeyboardButton& button) const;

    // VXTouchKeyboardInput.cpp
    void HandleMouse(const QMouseEvent& event);
    void HandleTouch(const QTouchEvent& event);
    void PointerDown(int pointer, QPoint position);
    void PointerMove(int pointer, QPoint position);
    void PointerUp(int pointer, QPoint position);
    void RepeatKeys();
    void ReleaseKeys();
    void Deliver(const TKeyStrokes& strokes);

    QString FLayout = "Standard";
    TActiveKeymap FDesktop;
    TKeymap FKeymap;
    TKeyPanel FPanel;
    TKeyCaptions FCaptionOverrides;
    std::vector<TKeyFace> FFaces;

    TKeyboardColors FColors;
    int FKeyRounding = 0;
    TDrawingStyle FDrawingStyle = TDrawingStyle::dsNormal;
    QColor FColor;
    QColor FGradientStart{128, 128, 128};
    QColor FGradientEnd{192, 192, 192};

    int FRepeatDelay = 300;
    int FRepeatRate = 50;
    QTimer FRepeatTimer;

    /// Keys just typed look pressed a moment longer, so that the quickest tap is seen.
    std::vector<const TVirtualKey*> FJustTyped;
    QTimer FChangeTimer;
};

} // namespace harbane
