/*
 * Takes a signature drawn with the mouse or a finger and returns it as a JPEG. The surface draws
 * each stroke straight into an image and reports its end; the form then counts the black pixels of
 * the whole image and enables Continue when there are enough. Clear starts over with blank paper
 * and Continue disabled. At a self check-in station the window fills the screen around a panel of
 * fixed size, elsewhere it is a dialogue that remembers its size.
 */
#include "checkin/checkin/checkout/ui/frmSignaturePad.h"

#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXErrors.h"
#include "common/ui/VXActions.h"
#include "common/ui/forms/VXFormSize.h"
#include "common/ui/forms/VXPanel.h"

#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace harbane::checkin {
namespace {

// Tied to ScribblePixels: a thicker pen reaches that count with a shorter line. At 3 pixels a
// straight stroke of 200 gives about 600, which is not enough by itself.
constexpr int PenWidth = 3;
/// A signature has more black pixels than this.
constexpr int ScribblePixels = 1000;
constexpr int JpegQuality = 50;
constexpr QSize PanelSize(525, 450);

// A new QImage has undefined pixels, so the fill is needed. BlackPixelCount relies on the format,
// with its 32 bits for each pixel.
QImage BlankPaper(QSize size)
{
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    return paper;
}

} // namespace

TSignatureSurface::TSignatureSurface()
{
    setAccessibleName(tr("Signature"));
    setCursor(Qt::CrossCursor);
    setMinimumSize(300, 150);
}

qsizetype TSignatureSurface::BlackPixelCount() const
{
    // Lines of 32-bit pixels have no padding, so the whole image can be read as one span. Before
    // the first paper is made the image is null, the span is empty and the count is 0.
    const std::span pixels(reinterpret_cast<const QRgb*>(FPicture.constBits()), FPicture.sizeInBytes() / sizeof(QRgb));
    // Only pure black counts. The strokes are drawn without antialiasing, so they have no grey
    // edges that would be missed.
    return std::ranges::count(pixels, qRgb(0, 0, 0));
}

void TSignatureSurface::Clear()
{
    FPicture = BlankPaper(size());
    update();
}

void TSignatureSurface::resizeEvent(QResizeEvent*)
{
    if (BlackPixelCount() == 0)
        return Clear();
    // The paper grows but never shrinks under a signature, so strokes beyond the new edge are
    // kept. A picture of 500 by 300 on a surface of 400 by 350 gets paper of 500 by 350.
    QImage paper = BlankPaper(size().expandedTo(FPicture.size()));
    // The painter is a temporary that ends with this statement, before the paper is handed over.
    QPainter(&paper).drawImage(0, 0, FPicture);
    FPicture = paper;
}

void TSignatureSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FPicture);

    // The line to sign on is no part of the picture.
    constexpr int inset = 24;
    painter.setPen(QPen(Qt::gray, 2, Qt::DotLine));
    painter.drawLine(inset, height() - inset, width() - inset, height() - inset);

    // Nor is its edge, without which the paper is lost on a white window.
    painter.setPen(QPen(Qt::gray, 1));
    // drawRect goes one pixel beyond the width and height it is given; less one, the right and
    // bottom edges stay inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TSignatureSurface::mousePressEvent(QMouseEvent* event)
{
    FPen = event->pos();
    // One pixel further, so that a mere tap leaves a dot, as on an i.
    LineTo(event->pos() + QPoint(1, 1));
}

void TSignatureSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (FPen)
        LineTo(event->pos());
}

void TSignatureSurface::mouseReleaseEvent(QMouseEvent*)
{
    FPen.reset();
    emit StrokeEnded();
}

// FPen must be set: it is where the line starts, and it then moves to `point` so that the next
// piece joins on.
void TSignatureSurface::LineTo(QPoint point)
{
    QPainter painter(&FPicture);
    painter.setPen(QPen(Qt::black, PenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(*FPen, point);
    FPen = point;
    update();
}

TFormSignaturePad::TFormSignaturePad(const TAppConfiguration& config, const QString& name, QWidget* owner)
    : TCustomCheckInForm(owner),
      FAtKiosk(config.CheckScreenInTypes == TCheckScreenInTypes::CHECKINSCREEN_SELF),
      FSurface(Named<TSignatureSurface>("signature")),
      FWarning(PlainLabel()),
      FContinue(NewLargeButton("btnOK", tr("Continue"), TButtonUseType::OK, [this] { accept(); }))
{
    setWindowTitle(tr("Signature"));
    // CustomizeWindowHint drops the usual buttons of the title bar, so at the desk only the title
    // is left.
    setWindowFlags(Qt::Dialog | (FAtKiosk ? Qt::FramelessWindowHint : Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    SetDefaultSize(PanelSize);

    QLabel* signer = PlainLabel(name);
    QFont large = Bold(font());
    large.setPointSize(16);
    signer->setFont(large);
    signer->setWordWrap(true);
    FWarning->setFont(Bold(font()));
    FWarning->setAlignment(Qt::AlignCenter);

    auto* strip = new TVXPanel;
    strip->SetColor(QColor(240, 240, 240));
    // Qualified, since the plain name would find the form's own SetContent.
    harbane::SetContent(strip, Row{FWarning}.Margins(8));

    auto* panel = new TVXPanel;
    const TThemeColors& theme = AppStyle().Colors();
    panel->SetColor(theme.ThemePrimaryColor, theme.ThemeTextColor);
    TKioskButton* clear = NewLargeButton("btnClear", tr("Clear"), TButtonUseType::Normal, [this] { Clear(); });
    harbane::SetContent(panel, Column{
                                   signer,
                                   tr("Enter your signature to continue checking out."),
                                   Grow(Column{Grow(FSurface), strip}.Spacing(0)),
                                   Row{Grow(FContinue), Grow(clear)},
                               });
    if (FAtKiosk) {
        panel->setFixedSize(PanelSize);
        setWindowState(Qt::WindowMaximized);
    }
    SetContent(Column{Align(panel, FAtKiosk ? Qt::AlignCenter : Qt::Alignment())}.Margins(0));

    OnSignal(FSurface, &TSignatureSurface::StrokeEnded, this, [this] { Evaluate(); });
    Clear();
}

QByteArray TFormSignaturePad::SignatureAsJpeg() const
{
    QBuffer file;
    // The image writer opens the buffer itself.
    if (!FSurface->Picture().save(&file, "JPEG", JpegQuality))
        throw EError(tr("The signature could not be saved."));
    return file.data();
}

void TFormSignaturePad::showEvent(QShowEvent* event)
{
    TCustomCheckInForm::showEvent(event);
    // A spontaneous event comes from the window system, as when the window is restored; loading
    // then would undo a size the user has just set.
    if (!FAtKiosk && !event->spontaneous())
        LoadOrSaveFormSize(*this, FormSizeINI(), true, true, TSettingsAction::Load);
}

void TFormSignaturePad::hideEvent(QHideEvent* event)
{
    TCustomCheckInForm::hideEvent(event);
    if (!FAtKiosk)
        LoadOrSaveFormSize(*this, FormSizeINI(), true, true, TSettingsAction::Save);
}

void TFormSignaturePad::Clear()
{
    FSurface->Clear();
    FWarning->clear();
    FContinue->setEnabled(false);
}

void TFormSignaturePad::Evaluate()
{
    // All strokes since the last Clear count together, so a name in several parts may be refused
    // at first and accepted later. Exactly 1000 pixels are refused, 1001 are accepted.
    const bool accepted = FSurface->BlackPixelCount() > ScribblePixels;
    FContinue->setEnabled(accepted);
    FWarning->setText(accepted ? tr("The signature is accepted.") : tr("The signature does not seem to be valid."));

    QPalette colors = FWarning->palette();
    colors.setColor(QPalette::WindowText, accepted ? Qt::darkGreen : Qt::red);
    FWarning->setPalette(colors);
}

std::optional<QByteArray> ShowSignaturePad(const TAppConfiguration& config, const QString& name, QWidget* owner)
{
    TFormSignaturePad pad(config, name, owner);
    // Nothing is returned when the user leaves without Continue; a picture that cannot be encoded
    // throws instead.
    return pad.ShowModal() == mrOk ? std::optional(pad.SignatureAsJpeg()) : std::nullopt;
}

} // namespace harbane::checkin
