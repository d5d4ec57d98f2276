#pragma once

#include "reports/engine/pages/uLimits.h"

#include <QColor>
#include <QStringList>
#include <QXmlStreamReader>

namespace harbane::reports {

/// A file is refused. The message gives the reason and the line.
class EFormatError : public EError
{
public:
    EFormatError(const QString& reason, qint64 line);

    qint64 Line() const { return FLine; }

private:
    qint64 FLine;
};

/// Reads the engine's files, one element at a time, and trusts nothing: a document type, another root, a later
/// version, nesting past the limit, stray text and a file cut short all throw EFormatError.
///
///     TXmlReader xml(bytes, "Table", 1, limits);   // stands on the root
///     while (xml.NextChild())                      // stands on a child; end each with one of
///         xml.ReadText();                          // ReadText(), EndElement() or a NextChild() loop of its own
class TXmlReader
{
public:
    /// The root must carry a "Version" from 1 to `newestVersion`.
    TXmlReader(const QByteArray& bytes, const QString& rootName, int newestVersion, const TLimits& limits = {});

    /// Enters the current element's next child, or leaves the element and returns false.
    /// Leaving the root checks the rest of the file.
    bool NextChild();
    /// Leaves the current element, which may hold nothing but text, and returns that.
    QString ReadText();
    /// The same for Base64.
    QByteArray ReadBytes();
    /// Leaves the current element, which must be empty.
    void EndElement();

    // Of the element entered last. A missing attribute gives the fallback, a malformed one fails.

    const QString& Name() const { return FName; }
    qint64 Line() const { return FLine; }
    const QXmlStreamAttributes& Attributes() const { return FAttributes; }
    bool Has(const char* attribute) const;
    QString Text(const char* attribute, const QString& fallback = {}) const;
    double Number(const char* attribute, double fallback, double minimum, double maximum) const;
    int Integer(const char* attribute, int fallback, int minimum, int maximum) const;
    /// "true" or "false".
    bool Flag(const char* attribute, bool fallback) const;
    /// "#RRGGBB" or "#AARRGGBB".
    QColor Color(const char* attribute, const QColor& fallback) const;

    template <class TEnum>
    TEnum Choice(const char* attribute, TEnum fallback) const
    {
        const auto names = NamesOf(fallback);
        for (size_t i = 0; i < names.size(); ++i)
            if (Value(attribute) == QLatin1String(names[i]))
                return static_cast<TEnum>(i);
        if (Has(attribute))
            FailValue(attribute);
        return fallback;
    }

    [[noreturn]] void Fail(const QString& reason) const;
    [[noreturn]] void FailUnknownElement() const;
    [[noreturn]] void FailValue(const char* attribute) const;

private:
    QXmlStreamReader::TokenType NextToken();
    void Leave();
    QStringView Value(const char* attribute) const;

    QXmlStreamReader FXml;
    int FMaxDepth;
    int FDepth = 0;
    QString FName;
    qint64 FLine = 1;
    QXmlStreamAttributes FAttributes;
};

/// Writes what TXmlReader reads: UTF-8, an element a line, and always the same bytes for the same calls.
/// Line ends of every kind survive; a character that XML cannot hold becomes U+FFFD.
class TXmlWriter
{
public:
    TXmlWriter(const QString& rootName, int version);

    void StartElement(const QString& name);
    /// Attributes come before an element's text or children.
    void Text(const QString& attribute, QStringView value);
    void Number(const QString& attribute, double value);
    void Flag(const QString& attribute, bool value);
    void Color(const QString& attribute, const QColor& value);
    template <class TEnum>
    void Choice(const QString& attribute, TEnum value)
    {
        Text(attribute, QString::fromLatin1(NamesOf(value).at(static_cast<size_t>(value))));
    }

    /// An element has either text or children.
    void WriteText(QStringView text);
    void WriteBytes(const QByteArray& bytes);
    void EndElement();

    /// Ends what is still open.
    QByteArray Finish();

private:
    enum class TPlace { InTag, AfterText, AfterChild };

    void StartLine();

    QByteArray FBytes;
    QStringList FOpen;
    TPlace FPlace = TPlace::AfterChild;
};

} // namespace harbane::reports
