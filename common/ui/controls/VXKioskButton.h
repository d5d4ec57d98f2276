#pragma once

#include "common/ui/controls/VXCaptionButton.h"

namespace harbane {

/// A click toggles a Check button before `clicked` is sent.
enum class TButtonType { Check, Glyph };
/// What a button is for; the style picks its face by that.
enum class TButtonUseType { Normal, OK, Save, Cancel };

/// The general button of the touch screens, 250 × 100 unless told otherwise. No key clicks it, so that nothing a
/// scanner types can.
class TKioskButton : public TCaptionButton
{
    Q_OBJECT

public:
    explicit TKioskButton(const QString& caption = {}, QWidget* parent = nullptr);

    void SetCaption(const QString& caption) override;

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    /// Makes the glyph a check box.
    void SetShowChecked(bool show);
    void SetCheckImages(const QIcon& checked, const QIcon& unchecked);

    /// See TCaptionButton::ShowPicture.
    void SetGlyph(const QIcon& glyph, QSize size = {}) { ShowPicture(glyph, size); }
    /// Takes the glyph from the images; the opposite of SetShowChecked.
    void SetShowGlyph(bool show);
    void SetImages(const QList<QIcon>& images) { FImages = images; }
    void SetImageIndex(int index);
    /// Leaves out the colour of the glyph's top left pixel.
    void SetTransparentGlyph(bool transparent);

    TButtonType ButtonType() const { return FButtonType; }
    void SetButtonType(TButtonType type);
    TButtonUseType ButtonUseType() const { return FButtonUseType; }
    void SetButtonUseType(TButtonUseType type) { FButtonUseType = type; }

    /// Whether the face follows the pointer.
    void SetHotTrack(bool track) { FHotTrack = track; }

    /// An event's number of helpers, shown in the bottom right corner as "3*" when there are any.
    int EventHelperCount() const { return FEventHelperCount; }
    void SetEventHelperCount(int count);
    void SetShowEventHelperCount(bool show);
    /// Without a colour, the count takes the caption's.
    void SetFontHelperCountText(const QFont& font, const QColor& color = {});

    // For the screens to remember what the button stands for.
    int ButtonIndex = 0;
    int RecordIndex = 0;
    QString StringID;

protected:
    bool ClicksOn(int) const override { return false; }
    void TrackPointer(bool inside) override;
    QIcon PictureToPaint() const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowCheckImage();
    void ShowListImage();

    QIcon FCheckedImg;
    QIcon FUncheckedImg;
    QList<QIcon> FImages;
    QFont FHelperCountFont;
    QColor FHelperCountColor;
    TButtonType FButtonType = TButtonType::Check;
    TButtonUseType FButtonUseType = TButtonUseType::Normal;
    int FImageIndex = 0;
    int FEventHelperCount = 0;
    bool FShowChecked = false;
    bool FShowEventHelperCount = false;
    bool FTransparentGlyph = false;
    bool FHotTrack = true;
};

} // namespace harbane
