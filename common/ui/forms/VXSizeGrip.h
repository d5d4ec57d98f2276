#pragma once

#include <QSizeGrip>

namespace harbane {

/// Six dots in the bottom corner of a control, by which its window is resized. The control owns the grip.
class TVXSizeGrip : public QSizeGrip
{
    Q_OBJECT

public:
    explicit TVXSizeGrip(QWidget* target);

    QWidget* TargetControl() const { return parentWidget(); }
    void SetTargetControl(QWidget* target);
    /// Without one the dots take their colour from the palette.
    void SetGripColor(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveToCorner();

    QColor FGripColor;
};

} // namespace harbane
