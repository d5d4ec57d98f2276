#pragma once

#include "common/ui/controls/VXKioskTickButtons.h"

#include <QImage>

#include <array>

namespace harbane {

/// The blocks of text on a card, from the top down.
enum class TCardBlock { Name, Events, SecurityCode, CheckedInBy, CheckInTime };

/// A checked-in person: picture, name, events, security code, and who brought them when. A click ticks the card
/// before `clicked` is sent. In a group other than 0, the card clicked last also stays down.
class TKioskCheckOutCard : public TKioskTickControl
{
    Q_OBJECT

public:
    explicit TKioskCheckOutCard(QWidget* parent = nullptr);

    const QString& TextName() const { return FName; }
    void SetTextName(const QString& name);
    const QStringList& TextEvent() const { return FEvents; }
    void SetTextEvent(const QStringList& lines);
    /// A title is left out together with an empty value.
    const QString& TextSecurityCode() const { return FSecurityCode; }
    void SetTextSecurityCode(const QString& title, const QString& code);
    const QString& TextCheckedInBy() const { return FCheckedInBy; }
    void SetTextCheckedInBy(const QString& title, const QString& name);
    const QString& TextCheckInTime() const { return FCheckInTime; }
    void SetTextCheckInTime(const QString& time);

    void SetBlockFont(TCardBlock block, const QFont& font);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& picture);
    /// No data clears the picture. Throws EInvalidGraphic, and keeps the old picture, for data that is none.
    void LoadPictureFromStream(QIODevice& stream);
    void LoadPictureFromBlobField(const QByteArray& data);

    struct TPlacedBlock
    {
        QStringList Lines;
        QFont Font;
        QRect Box;
    };
    /// The blocks that are not empty, as they are drawn at the present size.
    QList<TPlacedBlock> PlaceBlocks() const;
    /// Empty without a picture.
    QRect PictureBox() const;

    QString IndividualID;
    QString SessionID;

signals:
    /// Follows the one click that a double click counts as.
    void DoubleClicked();

protected:
    QSize ContentSize() const override;
    void TrackPointer(bool inside) override;
    void YieldToGroup() override;
    void nextCheckState() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList LinesOf(TCardBlock block) const;
    QFont FontOf(TCardBlock block) const;
    int HeightWithoutEvents() const;
    void TextChanged();
    void PaintPicture(QPainter& painter);

    QString FName;
    QStringList FEvents;
    QString FSecurityCodeTitle;
    QString FSecurityCode;
    QString FCheckedInByTitle;
    QString FCheckedInBy;
    QString FCheckInTime;
    std::array<QFont, 5> FFonts;
    QImage FPicture;
    /// The picture at the size last painted: scaling a photograph at every hover would be slow.
    QPixmap FScaledPicture;
};

} // namespace harbane
