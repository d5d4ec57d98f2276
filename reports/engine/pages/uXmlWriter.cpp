/*
 * Builds an XML document as UTF-8 bytes from front to back. A start tag is left open so that
 * attributes can still join it, and the next child, text or end tag closes it. FPlace remembers
 * what was written last and FOpen the names of the open elements; together they decide on closing
 * brackets, line breaks and indentation. Finish closes what is still open and gives the bytes
 * away, so it comes last.
 */
#include "reports/engine/pages/uXml.h"

#include <QLocale>

namespace harbane::reports {
namespace {

QByteArray Escaped(QStringView text, bool inAttribute)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // XML parsers turn a raw carriage return into a line feed, and line feeds and tabs inside
        // attributes into spaces. Numeric references keep them: a tab in an attribute goes out as
        // reference 9. XML 1.0 cannot hold the other control characters at all, so they become the
        // replacement character.
        if (code == u'&')
            escaped += u"&amp;";
        else if (code == u'<')
            escaped += u"&lt;";
        else if (code == u'>')
            escaped += u"&gt;";
        else if (code == u'"' && inAttribute)
            escaped += u"&quot;";
        else if (code == u'\r' || (inAttribute && (code == u'\n' || code == u'\t')))
            escaped += QStringLiteral("&#%1;").arg(int(code));
        else if ((code < 0x20 && code != u'\n' && code != u'\t') || code >= 0xFFFE)
            escaped += QChar::ReplacementCharacter;
        else
            escaped += character;
    }
    return escaped.toUtf8();
}

} // namespace

TXmlWriter::TXmlWriter(const QString& rootName, int version) : FBytes(R"(<?xml version="1.0" encoding="UTF-8"?>)")
{
    StartElement(rootName);
    Number("Version", version);
}

void TXmlWriter::StartLine()
{
    // The depth is read before a new name is pushed and after an ended one is popped, so both tags
    // of an element line up: none for the root, two spaces for its child.
    FBytes.append('\n').append(2 * FOpen.size(), ' ');
}

void TXmlWriter::StartElement(const QString& name)
{
    if (FPlace == TPlace::InTag)
        FBytes += '>';
    StartLine();
    FBytes += '<' + name.toUtf8();
    FOpen.append(name);
    FPlace = TPlace::InTag;
}

void TXmlWriter::Text(const QString& attribute, QStringView value)
{
    Q_ASSERT(FPlace == TPlace::InTag);
    FBytes += ' ' + attribute.toUtf8() + "=\"" + Escaped(value, true) + '"';
}

void TXmlWriter::Number(const QString& attribute, double value)
{
    Text(attribute, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void TXmlWriter::Flag(const QString& attribute, bool value)
{
    Text(attribute, value ? QStringView(u"true") : QStringView(u"false"));
}

void TXmlWriter::Color(const QString& attribute, const QColor& value)
{
    // Alpha is written only when it matters: opaque red gives #FF0000, red with alpha 128 gives
    // #80FF0000.
    Text(attribute, value.name(value.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper());
}

void TXmlWriter::WriteText(QStringView text)
{
    // Empty text leaves the start tag open, so the element can still take attributes or end in the
    // short form.
    if (text.isEmpty())
        return;
    if (FPlace == TPlace::InTag)
        FBytes += '>';
    FBytes += Escaped(text, false);
    FPlace = TPlace::AfterText;
}

void TXmlWriter::WriteBytes(const QByteArray& bytes)
{
    WriteText(QString::fromLatin1(bytes.toBase64()));
}

void TXmlWriter::EndElement()
{
    const QString name = FOpen.takeLast();
    // After text there is no line break, because it would become part of the text.
    if (FPlace == TPlace::AfterChild)
        StartLine();
    FBytes += FPlace == TPlace::InTag ? QByteArray("/>") : "</" + name.toUtf8() + '>';
    FPlace = TPlace::AfterChild;
}

QByteArray TXmlWriter::Finish()
{
    while (!FOpen.isEmpty())
        EndElement();
    FBytes += '\n';
    return std::move(FBytes);
}

} // namespace harbane::reports
