#pragma once

#include <QImage>
#include <QWidget>

namespace harbane {

/// Shows a picture, whose format it tells from the data. Without options it lies at the top left in its own size.
class TVXImage : public QWidget
{
    Q_OBJECT

public:
    struct TOptions
    {
        bool Center = false;
        /// Fills the control.
        bool Stretch = false;
        /// Keeps the picture's shape, and shrinks one that is too large even without Stretch.
        bool Proportional = false;
        /// Asks a layout for the picture's own size.
        bool AutoSize = false;
        /// Leaves out the colour of the bottom left pixel of a picture that has no transparency of its own.
        bool Transparent = false;
    };

    explicit TVXImage(QWidget* parent = nullptr);

    void SetOptions(const TOptions& options);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& picture);

    /// No data clears the picture and gives false. Data that is no picture throws EInvalidGraphic and changes nothing.
    bool LoadPictureFromBlobField(const QByteArray& data);
    bool LoadPictureFromStream(QIODevice& stream);

    QRect PictureBox() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TOptions FOptions;
    QImage FPicture;
    /// The picture at the size last painted: it may be the background of a whole screen.
    QPixmap FScaled;
};

} // namespace harbane
