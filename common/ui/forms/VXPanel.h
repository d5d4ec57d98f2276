#pragma once

#include <QPointer>
#include <QWidget>

namespace harbane {

class TVXSizeGrip;

enum class TVertTextAlignment { tvaTop, tvaCenter, tvaBottom };
enum class THorzTextAlignment { thaLeft, thaCenter, thaRight };

/// A container with a colour, a one-pixel border, a caption and a size grip, each of them optional.
class TVXPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TVXPanel(QWidget* parent = nullptr);

    /// Fills the panel, whose caption and labels take `text`, or black or white where that would not read.
    /// Without a colour the parent shows through.
    void SetColor(const QColor& color, const QColor& text = {});
    /// Without one the border has the theme's colour.
    void SetColorBorder(const QColor& color);
    void SetShowBorder(bool show);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    void SetShowCaption(bool show);
    void SetTextVertAlignment(TVertTextAlignment alignment);
    void SetTextHorzAlignment(THorzTextAlignment alignment);

    void SetShowSizegrip(bool show);

    void BeginUpdate() { setUpdatesEnabled(false); }
    void EndUpdate() { setUpdatesEnabled(true); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCaption(QPainter& painter) const;

    QString FCaption;
    QColor FColorBorder;
    bool FShowBorder = false;
    bool FShowCaption = false;
    TVertTextAlignment FTextVertAlignment = TVertTextAlignment::tvaTop;
    THorzTextAlignment FTextHorzAlignment = THorzTextAlignment::thaLeft;
    QPointer<TVXSizeGrip> FSizeGrip;
};

} // namespace harbane
