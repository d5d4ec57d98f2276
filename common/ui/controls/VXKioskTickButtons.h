#pragma once

#include "common/ui/controls/VXFlatControl.h"

namespace harbane {

/// A kiosk control that shows it is chosen by a tick in its corner. A click or tap does not give it the focus.
class TKioskTickControl : public TFlatControl
{
    Q_OBJECT

public:
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    /// Where left-aligned text begins.
    void SetPadding(int left, int top);
    /// Underlays that text with the TextShadow colour.
    void SetShowShadow(bool show);

protected:
    TKioskTickControl(QSize preferredSize, QWidget* parent);

    QPoint Padding() const { return FPadding; }
    /// Draws left-aligned lines from the top of `box` down, with their shadow.
    void PaintTextLines(QPainter& painter, const QRect& box, const QStringList& lines) const;

private:
    QPoint FPadding;
    bool FShowShadow = false;
};

/// What the event and badge buttons share.
class TKioskChoiceButton : public TKioskTickControl
{
    Q_OBJECT

public:
    /// Lets a click, or a press of the right button, toggle the tick; `clicked` still sees the old value. Starts off.
    void SetToggleCheckedOnClick(bool toggles) { FToggleCheckedOnClick = toggles; }

    // For the screens to remember what the button stands for.
    int ButtonIndex = 0;
    int RecordIndex = 0;

protected:
    using TKioskTickControl::TKioskTickControl;

    virtual void PaintText(QPainter& painter) const = 0;

    void nextCheckState() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool FToggleCheckedOnClick = false;
};

/// Lists the events that a person is checked into, a line each. 280 × 80 unless told otherwise.
class TKioskEventButton : public TKioskChoiceButton
{
    Q_OBJECT

public:
    explicit TKioskEventButton(QWidget* parent = nullptr);

    const QStringList& TextEvent() const { return FTextEvent; }
    void SetTextEvent(const QStringList& lines);

    QString ExtraCaption;
    int ExtraID = 0;

protected:
    void PaintText(QPainter& painter) const override;

private:
    QStringList FTextEvent;
};

/// One choice of badge, with a centred caption. 80 × 80 unless told otherwise.
class TKioskBadgeButton : public TKioskChoiceButton
{
    Q_OBJECT

public:
    explicit TKioskBadgeButton(QWidget* parent = nullptr);

    const QStringList& Caption() const { return FCaption; }
    void SetCaption(const QStringList& lines);

protected:
    QSize ContentSize() const override;
    void PaintText(QPainter& painter) const override;

private:
    QStringList FCaption;
};

} // namespace harbane
