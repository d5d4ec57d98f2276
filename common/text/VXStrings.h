#pragma once

#include <QString>
#include <QStringList>

namespace harbane {

// Flags. The membership tables mark what is inactive with "1"; the check-in tables store 1 and 0.

bool IsActiveFlag(QStringView text);
/// "1", and "T" or "TRUE" in any case.
bool TextToBool(QStringView text);
QString InactiveFlagToYesNo(QStringView text);
QString FlagToYesNo(QStringView text);
int BoolToInt(bool value);
QString BoolToTF(bool value, bool longForm = false);
QString BoolToYN(bool value, bool longForm = false);
QString BoolToOneZero(bool value);

/// "Male", "Female" or "Unknown".
QString GenderText(QStringView text);

// Numbers and texts. Positions count from 1, as they do in the stored lists.

QString SafeIntToStr(qint64 value);
int SafeStrToInt(QStringView text, int fallback = 0);
QString DigitsOnly(QString text);

/// Without blanks and control characters at either end.
QString Trim(QStringView text);
bool SameText(QStringView a, QStringView b);

QString ReplaceChar(QString text, QChar oldChar, QChar newChar);
QString RepeatChar(QChar character, qsizetype count);
/// The null character fills with "0". A longer text is never cut.
QString PadLeft(QChar fill, const QString& text, qsizetype width);
QString PadRight(QChar fill, const QString& text, qsizetype width);
/// For messages, never for SQL: nothing is escaped.
QString DoubleQuoted(const QString& text);
QString SingleQuoted(const QString& text);

qsizetype CountCharInString(QStringView text, QChar character);
/// Empty, not shorter, when the span runs past the end.
QString SafeCopy(const QString& text, qsizetype from, qsizetype count);

/// Without the characters that a file name may not hold, or with `forFileName` false, those that would change what
/// a statement or a markup means. Characters beyond Latin-1 always stay.
QString StripReservedChars(const QString& text, bool forFileName);
/// 0 when there are fewer than `n`.
qsizetype PosOfNthDelimiter(QStringView text, QStringView delimiter, int n);
QString GetDelimitedToken(const QString& text, const QString& delimiter, int n);

/// The items of a stored list, in which each is followed by "~": "12~40~7~".
QStringList SplitIdList(const QString& list);
QString JoinIdList(const QStringList& ids);

} // namespace harbane
