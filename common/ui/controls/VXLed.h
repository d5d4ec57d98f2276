#pragma once

#include <QWidget>

namespace harbane {

enum class TLedStyle { Circle, Square };

/// A small lamp, green while all is well and red otherwise. It starts square and on.
class TVXLed : public QWidget
{
    Q_OBJECT

public:
    explicit TVXLed(QWidget* parent = nullptr);

    bool Status() const { return FStatus; }
    void SetStatus(bool status);

    void SetColorOn(const QColor& color);
    void SetColorOff(const QColor& color);
    void SetStyle(TLedStyle style);

    QSize sizeHint() const override { return {15, 15}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColorOn{0, 128, 0};
    QColor FColorOff{255, 0, 0};
    TLedStyle FStyle = TLedStyle::Square;
    bool FStatus = true;
};

} // namespace harbane
