#include "common/text/VXRtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace harbane {
namespace {

constexpr int TwipsPerPixel = 15;

QByteArray Length(const char* word, qreal pixels)
{
    return pixels == 0 ? QByteArray() : RtfControl(word, qRound(pixels * TwipsPerPixel));
}

template <class T>
qsizetype IndexIn(QList<T>& table, const T& entry)
{
    if (!table.contains(entry))
        table.append(entry);
    return table.indexOf(entry);
}

int LevelOf(const QTextList& list)
{
    return std::clamp(list.format().indent() - 1, 0, 8);
}

std::optional<int> NumberFormatOf(const QTextList& list)
{
    constexpr std::array Styles{QTextListFormat::ListDecimal, QTextListFormat::ListUpperRoman,
                                QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperAlpha,
                                QTextListFormat::ListLowerAlpha};
    const auto* found = std::ranges::find(Styles, list.format().style());
    return found == Styles.end() ? std::nullopt : std::optional(int(found - Styles.begin()));
}

class TRtfWriter
{
public:
    explicit TRtfWriter(const QTextDocument& document) : FDocument(document) {}

    QByteArray Write()
    {
        QByteArray body;
        for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next())
            body += Paragraph(block);
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + FTables.Rtf() + ListTables() + body + '}';
    }

private:
    QByteArray Paragraph(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        QByteArray rtf = "\\pard\\plain";
        if (format.alignment() & Qt::AlignHCenter)
            rtf += "\\qc";
        else if (format.alignment() & Qt::AlignRight)
            rtf += "\\qr";
        else if (format.alignment() & Qt::AlignJustify)
            rtf += "\\qj";

        const QTextList* list = block.textList();
        const int indent = list ? LevelOf(*list) + 1 : format.indent();
        rtf += Length("li", format.leftMargin() + indent * FDocument.indentWidth());
        rtf += Length("fi", list ? -FDocument.indentWidth() / 2 : format.textIndent());
        rtf +=
            Length("ri", format.rightMargin()) + Length("sb", format.topMargin()) + Length("sa", format.bottomMargin());
        if (list) {
            rtf += RtfControl("ls", IndexIn(FLists, list) + 1) + RtfControl("ilvl", LevelOf(*list));
            rtf += "{\\listtext " + EscapeRtf(NumberFormatOf(*list) ? list->itemText(block) : "•") + "\\tab}";
        }

        for (auto part = block.begin(); !part.atEnd(); ++part)
            rtf += '{' + Characters(part.fragment().charFormat()) + ' ' + EscapeRtf(part.fragment().text()) + '}';
        return rtf + Characters(block.charFormat()) + "\\par\n";
    }

    QByteArray Characters(const QTextCharFormat& format)
    {
        const QFont font = format.font().resolve(FDocument.defaultFont());
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
        QByteArray rtf = RtfControl("f", FTables.Font(font.family())) + RtfControl("fs", qRound(points * 2));
        const std::pair<bool, const char*> switches[] = {
            {font.bold(), "\\b"},
            {font.italic(), "\\i"},
            {font.underline(), "\\ul"},
            {font.strikeOut(), "\\strike"},
            {format.verticalAlignment() == QTextCharFormat::AlignSuperScript, "\\super"},
            {format.verticalAlignment() == QTextCharFormat::AlignSubScript, "\\sub"}};
        for (const auto& [on, word] : switches)
            if (on)
                rtf += word;
        for (const auto& [brush, word] : {std::pair{format.foreground(), "cf"}, {format.background(), "highlight"}})
            if (brush.style() != Qt::NoBrush)
                rtf += RtfControl(word, FTables.Color(brush.color().rgb()));
        return rtf;
    }

    QByteArray ListTables() const
    {
        if (FLists.isEmpty())
            return {};
        QByteArray lists;
        QByteArray overrides;
        for (qsizetype id = 1; id <= FLists.size(); ++id) {
            const std::optional<int> numberFormat = NumberFormatOf(*FLists[id - 1]);
            lists += "{\\list";
            for (int level = 0; level <= LevelOf(*FLists[id - 1]); ++level) {
                const QByteArray text = numberFormat
                                            ? "\\'02\\'0" + QByteArray::number(level) + ".;}{\\levelnumbers\\'01;"
                                            : QByteArray("\\'01\\u8226 ?;}{\\levelnumbers;");
                lists += "{\\listlevel" + RtfControl("levelnfc", numberFormat.value_or(23))
                         + "\\levelstartat1{\\leveltext" + text + "}}";
            }
            lists += RtfControl("listid", id) + '}';
            overrides +=
                "{\\listoverride" + RtfControl("listid", id) + "\\listoverridecount0" + RtfControl("ls", id) + '}';
        }
        return "{\\*\\listtable" + lists + "}\n{\\*\\listoverridetable" + overrides + "}\n";
    }

    const QTextDocument& FDocument;
    TRtfTables FTables;
    QList<const QTextList*> FLists;
};

} // namespace

QByteArray RtfControl(const char* word, qint64 value)
{
    return '\\' + (word + QByteArray::number(value));
}

qsizetype TRtfTables::Font(const QString& family)
{
    return IndexIn(FFonts, family);
}

qsizetype TRtfTables::Color(QRgb color)
{
    return IndexIn(FColors, color) + 1;
}

QByteArray TRtfTables::Rtf() const
{
    QByteArray rtf = "{\\fonttbl";
    for (qsizetype i = 0; i < FFonts.size(); ++i)
        rtf += '{' + RtfControl("f", i) + "\\fnil " + EscapeRtf(FFonts[i]) + ";}";
    rtf += "}\n{\\colortbl;";
    for (const QRgb color : FColors)
        rtf += RtfControl("red", qRed(color)) + RtfControl("green", qGreen(color)) + RtfControl("blue", qBlue(color))
               + ';';
    return rtf + "}\n";
}

QByteArray WriteRtf(const QTextDocument& document)
{
    return TRtfWriter(document).Write();
}

QByteArray EscapeRtf(QStringView text)
{
    QByteArray rtf;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code == u'\\' || code == u'{' || code == u'}')
            rtf.append('\\').append(char(code));
        else if (code == u'\t')
            rtf += "\\tab ";
        else if (code == u'\n' || code == QChar::LineSeparator
                 || (code == u'\r' && !text.sliced(i).startsWith(u"\r\n")))
            rtf += "\\line ";
        else if (code >= 0x20 && code < 0x7F)
            rtf += char(code);
        else if (code > 0x7F && code != QChar::ObjectReplacementCharacter)
            rtf += RtfControl("u", qint16(code)) + '?';
    }
    return rtf;
}

} // namespace harbane
