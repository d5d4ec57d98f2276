#pragma once

#include <QTimer>
#include <QWidget>

namespace harbane {

/// The time as text. A new clock is disabled, and shows nothing until it is enabled.
class TVXDigitalClock : public QWidget
{
    Q_OBJECT

public:
    explicit TVXDigitalClock(QWidget* parent = nullptr);

    /// A pattern of SafeFormatDateTime. Empty gives the system's time with seconds; "c" puts its short date before
    /// that.
    void SetFormat(const QString& format);
    /// The margins count only for text at the left, or at the top.
    void SetTextPosition(Qt::Alignment position);
    void SetMargins(int left, int top);

    QString Text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString TextAt(const QDateTime& moment) const;

    QTimer FTimer;
    QString FFormat;
    Qt::Alignment FPosition = Qt::AlignLeft | Qt::AlignTop;
    QPoint FMargins{6, 6};
};

} // namespace harbane
