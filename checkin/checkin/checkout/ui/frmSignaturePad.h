#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

#include <QImage>

#include <optional>

class QLabel;

namespace harbane {
class TKioskButton;
}

namespace harbane::checkin {

class TAppConfiguration;

/// White paper to write on. Pens and fingers reach it as the mouse does.
class TSignatureSurface : public QWidget
{
    Q_OBJECT

public:
    TSignatureSurface();

    /// One pixel for each of the widget's, whatever the screen's scale. It never shrinks, so that no ink is lost.
    const QImage& Picture() const { return FPicture; }
    qsizetype BlackPixelCount() const;
    void Clear();

signals:
    void StrokeEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LineTo(QPoint point);

    QImage FPicture;
    /// Where the pen is, while it is down.
    std::optional<QPoint> FPen;
};

/// Has an adult sign for those whom they collect.
class TFormSignaturePad : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormSignaturePad(const TAppConfiguration& config, const QString& name, QWidget* owner);

    QByteArray SignatureAsJpeg() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Clear();
    void Evaluate();

    const bool FAtKiosk;
    TSignatureSurface* FSurface;
    QLabel* FWarning;
    TKioskButton* FContinue;
};

/// The signature as a JPEG file; nothing unless the adult went on with one.
std::optional<QByteArray> ShowSignaturePad(const TAppConfiguration& config, const QString& name, QWidget* owner);

} // namespace harbane::checkin
