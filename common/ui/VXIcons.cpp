#include "common/ui/VXIcons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>
#include <QWidget>

namespace harbane {
namespace {

/// A style asks an icon for its picture while it paints a button, without saying which: this keeps the widget whose
/// paint event is running, so that the icon takes that widget's colours, which a library's themed window has of its
/// own, rather than the program's. Any other event ends the watch.
class TPaintingWidget : public QObject
{
public:
    /// Starts watching once there is an application; null when nothing is painting.
    static const QWidget* Current()
    {
        static QPointer<TPaintingWidget> watch;
        if (!watch) {
            watch = new TPaintingWidget;
            watch->moveToThread(qApp->thread());
            watch->setParent(qApp);
            qApp->installEventFilter(watch);
        }
        return watch->FPainting;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            FPainting = static_cast<QWidget*>(watched);
        else if (FPainting)
            FPainting.clear();
        return false;
    }

private:
    QPointer<QWidget> FPainting;
};

class TIconEngine : public QIconEngine
{
public:
    TIconEngine(QString name, const QColor& color) : FName(std::move(name)), FColor(color) {}

    QIconEngine* clone() const override { return new TIconEngine(FName, FColor); }
    QString iconName() override { return FName; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        QRect square(0, 0, side, side);
        square.moveCenter(rect.center());

        const auto* widget = dynamic_cast<const QWidget*>(painter->device());
        const QColor color =
            ColorFor(mode, widget ? widget->palette() : QApplication::palette(), IsItemViewport(widget));
        painter->drawPixmap(square, Render(qRound(side * painter->device()->devicePixelRatio()), color));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QWidget* painting = qApp ? TPaintingWidget::Current() : nullptr;
        return Render(std::min(size.width(), size.height()),
                      ColorFor(mode, painting ? painting->palette() : QApplication::palette(), false));
    }

private:
    /// The items of a list or a tree stand on the field's colour, not on a button's.
    static bool IsItemViewport(const QWidget* widget)
    {
        const auto* view = widget ? qobject_cast<const QAbstractItemView*>(widget->parentWidget()) : nullptr;
        return view && view->viewport() == widget;
    }

    QColor ColorFor(QIcon::Mode mode, const QPalette& palette, bool onField) const
    {
        QColor color = FColor;
        if (!color.isValid()) {
            const QPalette::ColorRole normal = onField ? QPalette::Text : QPalette::ButtonText;
            color = palette.color(QPalette::Active, mode == QIcon::Selected ? QPalette::HighlightedText : normal);
        }
        if (mode == QIcon::Disabled)
            color.setAlphaF(0.4F);
        return color;
    }

    QPixmap Render(int side, const QColor& color) const
    {
        const QString key = QString("harbane/%1/%2/%3").arg(FName).arg(side).arg(color.rgba());
        QPixmap pixmap;
        if (side <= 0 || QPixmapCache::find(key, &pixmap))
            return pixmap;

        pixmap = QPixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(":/harbane/icons/" + FName + ".svg").render(&painter);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
        painter.end();
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QString FName;
    QColor FColor;
};

} // namespace

QIcon Icon(const QString& name, const QColor& color)
{
    Q_ASSERT_X(QFile::exists(":/harbane/icons/" + name + ".svg"), "Icon", qPrintable("there is no icon " + name));
    if (qApp && !color.isValid())
        TPaintingWidget::Current();
    QIcon icon(new TIconEngine(name, color));
    icon.setIsMask(!color.isValid());
    return icon;
}

} // namespace harbane
