/*
 * Small conversions between stored values and the texts shown or saved, each independent of stored
 * state apart from the clock that ages and graduation years depend on.
 */
#include "checkin/people/ciValueTexts.h"

#include "common/system/VXClock.h"
#include "common/text/VXAges.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

#include <QObject>

namespace harbane::checkin {
namespace {

constexpr double DaysPerMonth = 30.4375;
constexpr int LastGradeIndex = 14;

} // namespace

int StrToIntSafe(const QString& text, int fallback)
{
    // The empty text is 0 whatever the fallback is.
    return text.isEmpty() ? 0 : SafeStrToInt(text, fallback);
}

bool IsNonZeroNumber(const QString& text)
{
    return StrToIntSafe(text, 0) != 0;
}

QString BoolToInactiveFlagText(bool active)
{
    // The marker says inactive, hence the negation.
    return BoolToOneZero(!active);
}

QString PipesToLineBreaks(QString text)
{
    return text.replace('|', "\r\n");
}

QString AgeTextFromYYYYMMDD(const QString& text, bool withMonths)
{
    // Only eight characters can be a full date; a shorter, partial one gives no age.
    const QDate birth = text.size() == 8 ? ParseDBDate(text) : QDate();
    if (!birth.isValid() || birth > Today())
        return {};
    if (const QString years = AgeFromYYYYMMDD(text); !years.isEmpty() || !withMonths)
        return years;

    // Days since birth plus today's time of day, divided by the average month, with the fraction
    // dropped: 160 days is 5.26 and gives 5.
    const std::chrono::duration<double, std::chrono::days::period> elapsed =
        std::chrono::days(birth.daysTo(Today())) + std::chrono::milliseconds(Now().time().msecsSinceStartOfDay());
    return QObject::tr("%1 Month(s)").arg(int(elapsed.count() / DaysPerMonth));
}

QString GraduationText(int gradeIndex)
{
    // Has to come before the range check, which would call -1 graduated.
    if (gradeIndex == -1)
        return {};
    if (gradeIndex < 0 || gradeIndex > LastGradeIndex)
        return QObject::tr("Graduated");
    // The last index graduates this year and each one below it a year later: index 12 in 2029
    // gives 2031.
    return QObject::tr("Graduates in %1").arg(Today().year() + LastGradeIndex - gradeIndex);
}

QString DeliveryPointFromAddress(const QString& address)
{
    if (!address.contains(' '))
        return {};
    // "1234 Main St" gives "34" and "5 Oak St" gives "05". In "Main St" the first word ends in
    // "in", which is no number, so the result is empty.
    const QString point = PadLeft('0', address.section(' ', 0, 0), 2).right(2);
    return IsNonZeroNumber(point) ? point : QString();
}

QString JoinStringArray(const QString& separator, QStringList items)
{
    items.removeAll(QString());
    return items.join(separator);
}

QString JoinQuotedStringArray(const QString& separator, QChar quote, QStringList items)
{
    items.removeAll(QString());
    // With a single quote, O'Brien becomes 'O''Brien'.
    for (QString& item : items)
        item = quote + item.replace(quote, QString(2, quote)) + quote;
    return items.join(separator);
}

} // namespace harbane::checkin
