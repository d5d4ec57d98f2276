#pragma once

#include <QDateTime>
#include <QString>

namespace harbane {

// The membership tables keep dates as texts, told apart by their length: MMDD when the year is unknown,
// YYYYMMDD, MM/DD/YYYY and the time stamp YYYYMMDDhhmmss. They are read and shown month first in every locale.
// A text that is no date gives an empty text, 0 or an invalid value.

/// The day that a stored date names; MMDD falls in the current year.
QDate ParseDBDate(const QString& text);
/// YYYYMMDD and YYYYMMDDhhmmss, for storing.
QString ToDBDate(QDate date);

/// MM/DD, MM/DD/YYYY or MM/DD/YYYY hh:mm:ss. The month and day of MMDD are not checked.
QString FormatDBDate(const QString& text, bool monthDayOnly = false);
/// Only rearranges the characters.
QString FormatYYYYMMDD(const QString& text, bool withYear);
QString FormatMonthDay(const QString& text);
/// Empties what an untouched date field leaves behind.
QString ClearEmptyDateMask(const QString& text);

QString DateTextYear(const QString& text);
QString DateTextMonthName(const QString& text, bool shortName);
QString MonthName(int month, bool shortName = false);

int DBDateDay(const QString& text);
int DBDateMonth(const QString& text);
QString DBDateToMonthName(const QString& text);
QString DBDateToMonthDay(const QString& text);
QString DBDateToYearText(const QString& text);
int YearOfDateText(const QString& text);

/// Reads a date (month first, or yyyy-mm-dd), a time (12 or 24 hours), or both.
/// A time alone falls on 30 December 1899, the day from which the suite counts.
QDateTime SafeStrToDateTime(const QString& text);

/// Formats with the suite's patterns, in any case: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn (or m mm right
/// after the hour), s ss, z zzz, "am/pm", "a/p" and "ampm". Text in quotes stands as it is.
QString SafeFormatDateTime(const QString& format, const QDateTime& value);

/// "09:30 AM" from a time or a date and time, in which "_" may stand for ":". Throws EConvertError.
QString FormatTimeAmPm(const QString& text);

} // namespace harbane
