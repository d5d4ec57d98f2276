#pragma once

#include "common/ui/controls/VXFlatControl.h"

namespace harbane {

enum class TButtonLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom, GlyphCenter };

/// A flat button with a wrapped caption, a picture beside it, and a frame that marks the last one pressed of its group.
class TCaptionButton : public TFlatControl
{
    Q_OBJECT

public:
    /// Shown as it stands, with every "&".
    QString Caption() const { return text(); }
    virtual void SetCaption(const QString& caption) { setText(caption); }

    void SetCenterText(bool center);
    void SetLayout(TButtonLayout layout);
    /// The inner margin, and the gap between picture and caption.
    void SetSpacing(int spacing);
    void SetBorderWidth(int width);

    /// Whether a press draws the focus frame here and takes it from the rest of the group.
    void SetShowFocus(bool show) { FShowFocus = show; }
    bool DrawFocus() const { return FDrawFocus; }
    void SetDrawFocus(bool draw);

protected:
    TCaptionButton(const QString& caption, QWidget* parent);

    /// A picture that is a mask (QIcon::setIsMask) takes the caption's colour, so it reads in every state and theme.
    /// Without a size, a bitmap keeps its own and a drawing gets 32 pixels.
    void ShowPicture(const QIcon& picture, QSize size = {});
    virtual QIcon PictureToPaint() const { return icon(); }

    QSize ContentSize() const override;
    void YieldToGroup() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct TPlaces
    {
        QRect Picture;
        QRect Caption;
    };
    TPlaces Arrange() const;
    QMargins Margins() const;
    int Gap() const;

    TButtonLayout FLayout = TButtonLayout::GlyphLeft;
    int FSpacing = 6;
    int FBorderWidth = 0;
    bool FCenterText = true;
    bool FShowFocus = false;
    bool FDrawFocus = false;
};

} // namespace harbane
