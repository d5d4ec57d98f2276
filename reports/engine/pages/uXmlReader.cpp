/*
 * Pulls XML tokens one by one and turns them into a walk over elements, refusing whatever does not
 * belong. Every token passes through NextToken, which throws on a malformed file, and every
 * element that is entered must be left through Leave, which keeps the depth. The name, line and
 * attributes are those of the element entered last, so a caller must read a parent's attributes
 * before going on to its children.
 */
#include "reports/engine/pages/uXml.h"

#include <QObject>

namespace harbane::reports {

EFormatError::EFormatError(const QString& reason, qint64 line)
    : EError(QObject::tr("Line %1: %2").arg(line).arg(reason)), FLine(line)
{
}

TXmlReader::TXmlReader(const QByteArray& bytes, const QString& rootName, int newestVersion, const TLimits& limits)
    : FXml(bytes), FMaxDepth(limits.MaxDepth)
{
    // A prefix is then simply part of the name, which is why NextChild takes the qualified one.
    FXml.setNamespaceProcessing(false);
    if (!NextChild() || FName != rootName || !Has("Version"))
        Fail(QObject::tr("The file does not begin with <%1> and its version.").arg(rootName));
    // Has("Version") was checked above, so the fallback of 0, which lies outside the range, is
    // never returned.
    if (const int version = Integer("Version", 0, 1, std::numeric_limits<int>::max()); version > newestVersion)
        Fail(QObject::tr("The file is of a later version (%1) than this program reads (%2).")
                 .arg(version)
                 .arg(newestVersion));
}

QXmlStreamReader::TokenType TXmlReader::NextToken()
{
    const QXmlStreamReader::TokenType token = FXml.readNext();
    if (token == QXmlStreamReader::DTD)
        throw EFormatError(QObject::tr("A document type is not allowed."), FXml.lineNumber());
    // This has to come before the general check, because a premature end also arrives as an
    // Invalid token.
    if (FXml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        throw EFormatError(QObject::tr("The file is cut short."), FXml.lineNumber());
    if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EntityReference)
        throw EFormatError(QObject::tr("The file is not valid XML. %1").arg(FXml.errorString()), FXml.lineNumber());
    return token;
}

void TXmlReader::Leave()
{
    // Once the root is closed, the rest of the file is read to its end, so that anything invalid
    // after the root still throws.
    if (--FDepth == 0)
        while (NextToken() != QXmlStreamReader::EndDocument) {
        }
}

bool TXmlReader::NextChild()
{
    for (;;) {
        switch (NextToken()) {
        case QXmlStreamReader::StartElement:
            FName = FXml.qualifiedName().toString();
            FLine = FXml.lineNumber();
            FAttributes = FXml.attributes();
            // The root has depth 1: with a limit of 3, a grandchild of the root is accepted and
            // its child is refused.
            if (++FDepth > FMaxDepth)
                Fail(QObject::tr("Elements are nested deeper than the limit of %1.").arg(FMaxDepth));
            return true;
        case QXmlStreamReader::EndElement:
            Leave();
            return false;
        case QXmlStreamReader::Characters:
            // Indentation between elements arrives as text too and is passed over, as are
            // comments.
            if (!FXml.isWhitespace())
                throw EFormatError(QObject::tr("No text is expected here."), FXml.lineNumber());
            break;
        default:
            break;
        }
    }
}

QString TXmlReader::ReadText()
{
    QString text;
    // A comment can divide the text into several tokens, so the pieces are gathered until the
    // element ends.
    for (auto token = NextToken(); token != QXmlStreamReader::EndElement; token = NextToken()) {
        if (token == QXmlStreamReader::StartElement)
            throw EFormatError(QObject::tr("<%1> may hold nothing but text.").arg(FName), FXml.lineNumber());
        if (token == QXmlStreamReader::Characters)
            text += FXml.text();
    }
    Leave();
    return text;
}

QByteArray TXmlReader::ReadBytes()
{
    QByteArray text = ReadText().toLatin1();
    // The strict decoding below refuses any foreign character, so line breaks and indentation must
    // go first.
    text.removeIf([](char character) { return QChar::isSpace(uchar(character)); });
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        Fail(QObject::tr("<%1> does not hold Base64.").arg(FName));
    return *decoded;
}

void TXmlReader::EndElement()
{
    // If there is a child, NextChild has already entered it, so the message names the child and
    // not its parent.
    if (NextChild())
        FailUnknownElement();
}

bool TXmlReader::Has(const char* attribute) const
{
    return FAttributes.hasAttribute(QLatin1String(attribute));
}

QStringView TXmlReader::Value(const char* attribute) const
{
    // The view looks into FAttributes, which the next element replaces; whatever must last longer
    // needs a copy, as Text makes.
    return FAttributes.value(QLatin1String(attribute));
}

QString TXmlReader::Text(const char* attribute, const QString& fallback) const
{
    return Has(attribute) ? Value(attribute).toString() : fallback;
}

double TXmlReader::Number(const char* attribute, double fallback, double minimum, double maximum) const
{
    if (!Has(attribute))
        return fallback;
    bool valid = false;
    const double value = Value(attribute).toDouble(&valid);
    // Written as a negated range so that "nan", which compares false with everything, is refused
    // as well.
    if (!valid || !(value >= minimum && value <= maximum))
        FailValue(attribute);
    return value;
}

int TXmlReader::Integer(const char* attribute, int fallback, int minimum, int maximum) const
{
    // A double holds every int exactly, and the int bounds keep the conversion defined. "1e1" is
    // read as 10, while "2.5" fails.
    const double value = Number(attribute, fallback, minimum, maximum);
    if (value != int(value))
        FailValue(attribute);
    return int(value);
}

bool TXmlReader::Flag(const char* attribute, bool fallback) const
{
    if (!Has(attribute))
        return fallback;
    if (Value(attribute) != u"true" && Value(attribute) != u"false")
        FailValue(attribute);
    return Value(attribute) == u"true";
}

QColor TXmlReader::Color(const char* attribute, const QColor& fallback) const
{
    if (!Has(attribute))
        return fallback;
    const QColor color = QColor::fromString(Value(attribute));
    if (!color.isValid())
        FailValue(attribute);
    return color;
}

void TXmlReader::Fail(const QString& reason) const
{
    // This is the line noted when the element was entered; the errors thrown directly above give
    // the reader's current line instead.
    throw EFormatError(reason, FLine);
}

void TXmlReader::FailUnknownElement() const
{
    Fail(QObject::tr("<%1> is unknown here.").arg(FName));
}

void TXmlReader::FailValue(const char* attribute) const
{
    Fail(QObject::tr("\"%1\" is not possible as %2 of <%3>.")
             .arg(Value(attribute).left(60), QLatin1String(attribute), FName));
}

} // namespace harbane::reports
