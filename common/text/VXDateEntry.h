#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace harbane {

/// The text of a date field: digits and blanks at the places of a format such as "MM/DD/YYYY". The format alone
/// says which digits are what; the system's locale has no say.
class TDateEntry
{
public:
    static inline const QString MonthFirst = QStringLiteral("MM/DD/YYYY");

    /// A text that is too short is filled up with blanks.
    explicit TDateEntry(const QString& text, const QString& format = MonthFirst);

    /// An invalid date gives an empty entry.
    static TDateEntry FromDate(QDate date, const QString& format = MonthFirst);
    /// Takes YYYYMMDD, MMDD and the empty text; any other length gives nothing.
    static std::optional<TDateEntry> FromStored(const QString& stored, const QString& format = MonthFirst);

    QString Text() const;
    /// Year, month and day joined, with their blanks.
    QString AsYYYYMMDD() const { return FYear + FMonth + FDay; }

    /// With two digits for month and day and four for the year, which may also stay blank. A year of two digits is
    /// the latest that is not in the future. What cannot be read gives an empty entry.
    TDateEntry Completed() const;

    /// Invalid unless the completed entry names a day. `optionalYear` lets a blank year mean this one.
    QDate ToDate(bool optionalYear = false) const;

private:
    QString FFormat;
    QString FYear;
    QString FMonth;
    QString FDay;
};

} // namespace harbane
