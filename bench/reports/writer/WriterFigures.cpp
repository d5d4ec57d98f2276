#include "bench/support/Figure.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QAction>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRandomGenerator>

namespace harbane::reports {
namespace {

using namespace bench;

/// `objects` texts in bands of fifty, five across, and with `pictureMegabytes` that many pictures of about a
/// megabyte each among them.
TReportTemplate PageOf(int objects, int pictureMegabytes)
{
    QString picture;
    if (pictureMegabytes > 0) {
        // Noise does not compress, so the file is as large as its pixels.
        QImage noise(512, 512, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        noise.save(&buffer, "PNG");
        picture = QString::fromLatin1(bytes.toBase64());
    }
    const int bands = (objects + 49) / 50;
    QString content;
    int made = 0;
    for (int band = 0; band < bands; ++band) {
        content += QString("<MasterData Name='Band%1' Top='%2' Height='122'>").arg(band).arg(18 + band * 144);
        for (int index = 0; index < 50 && made < objects; ++index, ++made) {
            const QString place = QString("Name='O%1' Left='%2' Top='%3' Width='140' Height='10'")
                                      .arg(made)
                                      .arg(index % 5 * 148)
                                      .arg(index / 5 * 12);
            if (made < pictureMegabytes)
                content += QString("<Picture %1><Image>%2</Image></Picture>").arg(place, picture);
            else
                content += QString("<Memo %1 Text='[Kids.\"Name\"] %2'/>").arg(place).arg(made);
        }
        content += "</MasterData>";
    }
    const QString file = QString("<Report Version='1'><Page Name='Page1' PaperWidth='794' PaperHeight='%1'>%2</Page>"
                                 "</Report>")
                             .arg(bands * 144 + 60)
                             .arg(content);
    return TReportTemplate::FromBytes(file.toUtf8());
}

/// The window as the figures want it: full HD, the inspector shown, the grid on.
std::unique_ptr<TReportWriterWindow> OpenWindow(TReportTemplate report)
{
    auto window = std::make_unique<TReportWriterWindow>(std::move(report), TDesignerHost{});
    window->resize(1920, 1080);
    QAction* inspector = window->Commands()["InspectorTBCmd"];
    if (!inspector->isChecked())
        inspector->trigger();
    window->show();
    QApplication::processEvents();
    return window;
}

void SendMouse(QWidget& widget, QEvent::Type type, const QPointF& at)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

/// Counts the paint events of a widget, so that a figure knows it timed painting.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(size_t(share * double(values.size() - 1) + 0.5));
}

/// From each mouse move to the painted workspace, while ten objects follow it; the 95th percentile.
double DragMilliseconds(int objects)
{
    const auto window = OpenWindow(PageOf(objects, 0));
    TDesignDocument& document = window->Document();
    TDesignerWorkspace& workspace = window->Workspace();
    std::vector<TComponent*> ten;
    for (int index = 0; index < 10; ++index)
        ten.push_back(document.Report().Find(QString("O%1").arg(index * 5)));
    document.Select(ten);

    const QPointF start = workspace.FromPaper(PaperBounds(*ten.front()).center());
    SendMouse(workspace, QEvent::MouseButtonPress, start);
    TPaintCounter paints(workspace);
    std::vector<double> times;
    for (int step = 1; step <= 200; ++step) {
        const QPointF at = start + QPointF(step % 40 * 3, step % 25 * 2);
        QElapsedTimer timer;
        timer.start();
        SendMouse(workspace, QEvent::MouseMove, at);
        // The workspace asks for the part that changed, as it would for the screen.
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    SendMouse(workspace, QEvent::MouseButtonRelease, start);
    if (paints.Count < 200)
        throw std::runtime_error("the workspace was not painted after every move");
    if (document.StepCount() != 2)
        throw std::runtime_error("the drag did not end in one step");
    return Percentile(times, 0.95);
}

/// Undoing one move until the window has painted, with 200 steps recorded; the median.
double UndoMilliseconds(int pictureMegabytes)
{
    const auto window = OpenWindow(PageOf(1000, pictureMegabytes));
    TDesignDocument& document = window->Document();
    for (int step = 0; step < 200; ++step) {
        TComponent* object = document.Report().Find(QString("O%1").arg(step * 5 % 1000));
        document.SetProperty({object}, "Left", object->Left + 4);
    }
    QApplication::processEvents();
    return MedianMilliseconds(101, [&] {
        document.Undo();
        window->repaint();
    });
}

/// The median of three runs, since a busy machine spoils the slowest rounds of any single one.
double MedianOfThree(const std::function<double()>& run)
{
    std::vector<double> runs{run(), run(), run()};
    return Percentile(std::move(runs), 0.5);
}

const TFigure WriterDrag("writer-drag", [] {
    const double small = MedianOfThree([] { return DragMilliseconds(50); });
    const double large = MedianOfThree([] { return DragMilliseconds(1000); });
    Report("writer-drag", large, "ms", 16);
    Report("writer-drag/against-50", large / small, "x", 3);
});

const TFigure WriterUndo("writer-undo", [] {
    const double plain = MedianOfThree([] { return UndoMilliseconds(0); });
    const double pictures = MedianOfThree([] { return UndoMilliseconds(10); });
    Report("writer-undo", pictures, "ms", 100);
    Report("writer-undo/against-no-pictures", pictures / plain, "x", 1.5);
});

} // namespace
} // namespace harbane::reports
