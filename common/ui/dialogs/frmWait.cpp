#include "common/ui/dialogs/frmWait.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXPaper.h"
#include "common/ui/theme/VXSkinShapes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace harbane {

namespace {

constexpr QSize WindowSize(394, 140);
constexpr int MarqueeMilliseconds = 1600;
constexpr auto WindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

} // namespace

TWaitBar::TWaitBar()
{
    setObjectName("ProgressBar");
    setTextVisible(false);
    setFixedHeight(8);
    FClock.start();
    FNextFrame.setSingleShot(true);
    FNextFrame.callOnTimeout(this, qOverload<>(&QWidget::update));
}

void TWaitBar::SetBarStyle(TProgressBarStyle style)
{
    FBarStyle = style;
    update();
}

void TWaitBar::paintEvent(QPaintEvent* event)
{
    if (FBarStyle == TProgressBarStyle::pbstNormal)
        return QProgressBar::paintEvent(event);

    QStyleOptionProgressBar option;
    initStyleOption(&option);
    QPainter painter(this);
    shapes::ProgressGroove(painter, option);

    const qreal length = width() / 3.0;
    const qreal phase = qreal((FClock.elapsed() + MarqueeMilliseconds / 3) % MarqueeMilliseconds) / MarqueeMilliseconds;
    const QRectF runner(phase * (width() + length) - length, 0, length, height());
    shapes::Box(painter, runner & rect(), palette().color(QPalette::Highlight), {}, 4);
    FNextFrame.start(30);
}

TFormWait::TFormWait()
    : QWidget(nullptr, WindowFlags),
      MainCaption(paper::Text("MainCaption")),
      SubCaption(paper::Text("SubCaption")),
      ProgressBar(new TWaitBar),
      BtnCancel(paper::Button(*this, "btnCancel", tr("Cancel"))),
      PanelButtons(paper::ButtonStrip({BtnCancel}))
{
    setObjectName("FormWait");
    setAttribute(Qt::WA_QuitOnClose, false);
    paper::Apply(*this);
    QFont font;
    font.setPointSize(11);
    MainCaption->setFont(font);
    paper::Arrange(*this, {MainCaption, ProgressBar, SubCaption}, PanelButtons);
    connect(&TActionGuard::Instance(), &TActionGuard::ActionFailed, this, &TFormWait::Close);
}

void TFormWait::SetOwner(QWidget* owner)
{
    if (owner != parentWidget())
        setParent(owner, WindowFlags);
}

void TFormWait::Open()
{
    FDialog = nullptr;
    qApp->installEventFilter(this);
    show();
}

void TFormWait::Close()
{
    qApp->removeEventFilter(this);
    hide();
}

void TFormWait::FitTexts()
{
    ensurePolished();
    const int least = isVisible() ? height() : WindowSize.height();
    setFixedSize(WindowSize.width(), std::max(least, heightForWidth(WindowSize.width())));
}

void TFormWait::closeEvent(QCloseEvent* event)
{
    // Closing the window would not stop the work.
    event->setAccepted(!event->spontaneous());
}

bool TFormWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !FDialog && watched != this && watched->isWidgetType()) {
        if (const auto* window = static_cast<QWidget*>(watched); window->isWindow() && window->isModal()) {
            FDialog = window;
            hide();
        }
    } else if (event->type() == QEvent::Hide && watched == FDialog && !event->spontaneous()) {
        FDialog = nullptr;
        show();
    }
    return false;
}

} // namespace harbane
