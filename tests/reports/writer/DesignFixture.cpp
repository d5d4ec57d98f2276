/*
 * Builds the templates the writer tests start from and gives the tests helpers to run a window
 * command and to get a document as bytes. The templates come from XML given to FromBytes, with the
 * picture made at run time, or from components inserted into such a template. Tests find the parts
 * by name and rely on their positions, so a number changed here changes expected values there.
 */
#include "tests/reports/writer/DesignFixture.h"

#include "reports/engine/template/uViews.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QWidget>

namespace harbane::reports::test {

namespace {

QString PictureBase64()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // QBuffer writes into bytes and has to be open for writing before the image is saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

TReportTemplate DesignFixture()
{
    // Title ends at 18 + 40 = 58 and Rows starts 22 lower at 80; tests of new bands add up from
    // these.
    const QString file = QStringLiteral(
        "<Report Version='1'><Script>begin end.</Script>"
        "<Page Name='Page1' PaperWidth='400' PaperHeight='300' LeftMargin='10' TopMargin='10' RightMargin='10' "
        "BottomMargin='10'>"
        "<ReportTitle Name='Title' Top='18' Height='40'>"
        "<Memo Name='Heading' Width='100' Height='20' Text='Hello'/></ReportTitle>"
        "<MasterData Name='Rows' Top='80' Height='60'>"
        "<Memo Name='Field' Left='20' Top='12' Width='80' Height='20' Text='[Kids.\"Name\"]'/>"
        "<Picture Name='Logo' Left='200' Top='4' Width='40' Height='40'><Image>%1</Image></Picture>"
        "</MasterData>"
        "<Memo Name='Loose' Left='248' Top='200' Width='60' Height='20' Text='Loose'/>"
        "</Page></Report>");
    return TReportTemplate::FromBytes(file.arg(PictureBase64()).toUtf8());
}

TReportTemplate FixtureWithSubreport()
{
    TReportTemplate report = DesignFixture();
    auto inner = CreateComponent(*FindKind(u"Page"));
    inner->Name = "Inner";
    report.Insert(std::move(inner));
    auto subreport = CreateComponent(*FindKind(u"Subreport"));
    subreport->Name = "Sub";
    // The link is by name, so this has to match the Name given to the new page.
    static_cast<TSubreportView&>(*subreport).Page = "Inner";
    report.Find(u"Rows")->Insert(std::move(subreport));
    return report;
}

TReportTemplate DotMatrixFixture()
{
    // Total must stay before Rule: tests read the printed items by index, 0 for the text and 1 for
    // the line.
    return TReportTemplate::FromBytes(
        "<Report Version='1'><DotMatrixPage Name='Sheet' PaperWidth='800' PaperHeight='600'>"
        "<ReportTitle Name='Title' Top='18' Height='48'>"
        "<DotMatrixText Name='Total' Width='192' Height='16' Text='Total'/>"
        "<DotMatrixLine Name='Rule' Top='16' Width='192'/>"
        "</ReportTitle></DotMatrixPage></Report>");
}

/// A command of the window, whether its toolbar has room for it on the small test screen or not.
void Trigger(const QWidget& window, const QString& text)
{
    // Disabled commands are passed over, and the return keeps a second action of the same text
    // from firing; with no match the throw fails the test.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return;
        }
    throw std::runtime_error("no command " + text.toStdString());
}

QByteArray FileOf(const TDesignDocument& document)
{
    return document.Report().ToBytes();
}

} // namespace harbane::reports::test
