#include "common/text/VXStrings.h"

#include <QObject>

#include <algorithm>

namespace harbane {

bool IsActiveFlag(QStringView text)
{
    return text != u"1";
}

bool TextToBool(QStringView text)
{
    return text == u"1" || SameText(text, u"T") || SameText(text, u"TRUE");
}

QString InactiveFlagToYesNo(QStringView text)
{
    return BoolToYN(IsActiveFlag(text), true);
}

QString FlagToYesNo(QStringView text)
{
    return BoolToYN(Trim(text) == "1", true);
}

int BoolToInt(bool value)
{
    return value ? 1 : 0;
}

QString BoolToTF(bool value, bool longForm)
{
    const QString word = value ? "True" : "False";
    return longForm ? word : word.left(1);
}

QString BoolToYN(bool value, bool longForm)
{
    const QString word = value ? "Yes" : "No";
    return longForm ? word : word.left(1);
}

QString BoolToOneZero(bool value)
{
    return value ? "1" : "0";
}

QString GenderText(QStringView text)
{
    if (SameText(text, u"M") || SameText(text, u"MALE"))
        return QObject::tr("Male");
    if (SameText(text, u"F") || SameText(text, u"FEMALE"))
        return QObject::tr("Female");
    return QObject::tr("Unknown");
}

QString SafeIntToStr(qint64 value)
{
    return QString::number(value);
}

int SafeStrToInt(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

QString DigitsOnly(QString text)
{
    text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
    return text;
}

QString Trim(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString ReplaceChar(QString text, QChar oldChar, QChar newChar)
{
    return text.replace(oldChar, newChar);
}

QString RepeatChar(QChar character, qsizetype count)
{
    return {std::max<qsizetype>(count, 0), character};
}

QString PadLeft(QChar fill, const QString& text, qsizetype width)
{
    return text.rightJustified(width, fill.isNull() ? u'0' : fill);
}

QString PadRight(QChar fill, const QString& text, qsizetype width)
{
    return text.leftJustified(width, fill.isNull() ? u'0' : fill);
}

QString DoubleQuoted(const QString& text)
{
    return '"' + text + '"';
}

QString SingleQuoted(const QString& text)
{
    return '\'' + text + '\'';
}

qsizetype CountCharInString(QStringView text, QChar character)
{
    return text.count(character);
}

QString StripReservedChars(const QString& text, bool forFileName)
{
    const QStringView reserved = forFileName ? u"\"*/:<>?\\|" : u"\"'+/;<=>[\\]|";
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!reserved.contains(c))
            result += c;
    }
    return result;
}

QString SafeCopy(const QString& text, qsizetype from, qsizetype count)
{
    if (text.isEmpty() || count < 0)
        return {};
    const qsizetype start = std::clamp<qsizetype>(from, 1, text.size()) - 1;
    return count <= text.size() - start ? text.sliced(start, count) : QString();
}

qsizetype PosOfNthDelimiter(QStringView text, QStringView delimiter, int n)
{
    qsizetype found = -1;
    for (qsizetype from = 0; n > 0 && !delimiter.isEmpty(); --n, from = found + delimiter.size()) {
        found = text.indexOf(delimiter, from);
        if (found < 0)
            break;
    }
    return found + 1;
}

QString GetDelimitedToken(const QString& text, const QString& delimiter, int n)
{
    return (delimiter.isEmpty() ? QStringList{text} : text.split(delimiter)).value(n - 1);
}

QStringList SplitIdList(const QString& list)
{
    QStringList ids = list.split('~');
    ids.removeLast();
    return ids;
}

QString JoinIdList(const QStringList& ids)
{
    return ids.isEmpty() ? QString() : ids.join('~') + '~';
}

} // namespace harbane
