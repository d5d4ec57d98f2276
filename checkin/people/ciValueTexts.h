#pragma once

#include <QStringList>

namespace harbane::checkin {

/// 0 for the empty text, and `fallback` for any other that is no integer.
int StrToIntSafe(const QString& text, int fallback);
bool IsNonZeroNumber(const QString& text);

/// The membership tables' marker for a person who is, or is not, active.
QString BoolToInactiveFlagText(bool active);

/// The lines of a stored address.
QString PipesToLineBreaks(QString text);

/// Whole years; under one year "5 Month(s)", or nothing. Empty unless the text is a full date that has come.
QString AgeTextFromYYYYMMDD(const QString& text, bool withMonths);

/// "Graduates in 2031", for a position in the list of grades; empty for -1, which is no grade.
QString GraduationText(int gradeIndex);

/// The last two digits of the house number, for bulk mail; empty when the address has none.
QString DeliveryPointFromAddress(const QString& address);

// Both leave out the empty items.

QString JoinStringArray(const QString& separator, QStringList items);
/// A quote inside an item is doubled.
QString JoinQuotedStringArray(const QString& separator, QChar quote, QStringList items);

} // namespace harbane::checkin
