#pragma once

#include <QAbstractButton>
#include <QMap>

namespace harbane {

enum class TButtonState { Normal, Over, Down };

/// The colours of the flat controls. Each control keeps them all and draws those that it has a use for.
enum class TColorRole {
    Face,
    Over,
    Down,
    Border,
    OverBorder,
    FocusBorder,
    Text,
    TextShadow,
    Background,
    Disabled,
    DisabledText,
    DisabledBorder,
    // The switch's own.
    On,
    Off,
    TextChecked,
    TextUnchecked,
    Button,
    ButtonBorder,
};

/// What the flat buttons, the switch and the card share: colours, the pointer state, groups and the dialog keys.
///
/// A scanner types into whatever has the focus and ends with Enter, so these controls are sparing with keys:
/// see ClicksOn and HasChosenFocus.
class TFlatControl : public QAbstractButton
{
    Q_OBJECT

public:
    /// The least width and height that a finger hits reliably.
    static constexpr int TouchTarget = 44;

    QColor Color(TColorRole role) const { return FColors.value(role); }
    /// Text that would not read on its face is drawn black or white; the stored colour stays.
    void SetColor(TColorRole role, const QColor& color);
    void SetColors(const QMap<TColorRole, QColor>& colors);

    void BeginUpdate() { setUpdatesEnabled(false); }
    void EndUpdate() { setUpdatesEnabled(true); }

    TButtonState ButtonState() const { return FState; }
    void SetButtonState(TButtonState state);

    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index);

    /// Enter clicks the window's default control when the focused one has no use for the key; Escape clicks its
    /// cancel control. Neither clicks a kiosk button or a switch.
    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault) { FDefault = isDefault; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool isCancel) { FCancel = isCancel; }

    void SetFontSize(int points, bool bold = false);

    /// The size that the control asks of a layout.
    void SetPreferredSize(QSize size);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    TFlatControl(QSize preferredSize, QWidget* parent);

    /// Whether `key` clicks the control while it has the focus.
    virtual bool ClicksOn(int key) const;
    /// The room that the contents need.
    virtual QSize ContentSize() const { return {}; }
    /// The pointer came, went or was released.
    virtual void TrackPointer(bool inside);
    /// Another member of the group was chosen.
    virtual void YieldToGroup() { SetButtonState(TButtonState::Normal); }
    void ResetGroup();

    /// Has the focus because the user tabbed here or the form put it here, and not just for being first in its window.
    bool HasChosenFocus() const { return FFocusChosen && hasFocus(); }

    QColor FaceColor() const;
    QColor BorderColor() const;
    QColor TextColor() const { return TextColorOn(FaceColor(), TColorRole::Text); }
    QColor TextColorOn(const QColor& face, TColorRole role) const;
    /// Shows a keyboard user where the focus is.
    void PaintKeyboardFocus(QPainter& painter, const QColor& color, int inset = 4) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    static bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
    void SetTakesDialogKeys(bool takes) { FTakesDialogKeys = takes; }

private:
    QMap<TColorRole, QColor> FColors;
    QSize FPreferredSize;
    TButtonState FState = TButtonState::Normal;
    int FGroupIndex = 0;
    bool FDefault = false;
    bool FCancel = false;
    bool FTakesDialogKeys = true;
    bool FFocusChosen = false;
    bool FPointerLeft = false;
};

} // namespace harbane
