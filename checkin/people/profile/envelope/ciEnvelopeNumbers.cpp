/*
 * Works out free envelope numbers and tells whether one is taken, by querying csind afresh at each
 * call. Nothing is reserved: a suggested number can be taken before it is saved, so callers check
 * it again with EnvelopeNumberUsed.
 */
#include "checkin/people/profile/envelope/ciEnvelopeNumbers.h"

#include "common/data/VXData.h"

namespace harbane::checkin {

qint64 NextEnvelopeNumber(TVXData& data)
{
    // More than 18 digits would leave no room to count on.
    const QString isWholeNumber = data.RDBMS() ? "trim(env_no) regexp '^[0-9]+$'" : "trim(env_no) not glob '*[^0-9]*'";
    // The filter keeps texts such as "A12" out of the maximum. With no match the result is null,
    // which toLongLong turns into 0, so the first number is 1.
    const QVariant highest =
        data.QueryValue("select max(" + data.Dialect().AsInteger("env_no")
                        + ") from csind where length(env_no) between 1 and 18 and " + isWholeNumber);
    return highest.toLongLong() + 1;
}

QStringList EnvelopeSuggestions(TVXData& data)
{
    constexpr int count = 11;
    QStringList numbers;
    // With 120 as the highest number, this gives 121 to 131.
    for (qint64 number = NextEnvelopeNumber(data); numbers.size() < count; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

bool EnvelopeNumberUsed(TVXData& data, const QString& envNo, const QString& exceptID)
{
    return !envNo.isEmpty()
           && data.Exists("select 1 from csind where env_no = :number and ind_id <> :person",
                          {{"number", envNo}, {"person", exceptID}});
}

QString EnvelopeNumberUsedTitle()
{
    return QObject::tr("Envelope Number Used");
}

QString EnvelopeNumberUsedText(const QString& envNo)
{
    return QObject::tr("The envelope number %1 is already assigned.\n\nEnter a new envelope number.").arg(envNo);
}

} // namespace harbane::checkin
