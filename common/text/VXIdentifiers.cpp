#include "common/text/VXIdentifiers.h"

#include "common/system/VXClock.h"
#include "common/system/VXFolders.h"

#include <QRandomGenerator>
#include <QUuid>

#include <mutex>

namespace harbane {
namespace {

constexpr qint64 MillisecondsPerDay = 86'400'000;

/// The local milliseconds since the day before 1 January of year 1. Every call gets a later one than the call
/// before, also within one millisecond and after the clock was put back.
qint64 NextUnusedMillisecond()
{
    static std::mutex mutex;
    static qint64 last = 0;

    const QDateTime now = Now();
    const qint64 day = QDate(1, 1, 1).daysTo(now.date()) + 1;
    const std::scoped_lock lock(mutex);
    last = std::max(last + 1, day * MillisecondsPerDay + now.time().msecsSinceStartOfDay());
    return last;
}

} // namespace

QString RandomText(QStringView alphabet, int count)
{
    QString text;
    while (text.size() < count)
        text += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return text;
}

QString RandomUpperLetters(int count)
{
    return RandomText(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", count);
}

QString RandomDigits(int count)
{
    return RandomText(u"0123456789", count);
}

QString NewGuidText(bool withBraces)
{
    return QUuid::createUuid().toString(withBraces ? QUuid::WithBraces : QUuid::WithoutBraces).toUpper();
}

QString NewTimeStampID()
{
    const qint64 moment = NextUnusedMillisecond();
    return QString::asprintf("%lld%08lld", moment / MillisecondsPerDay, moment % MillisecondsPerDay) + RandomDigits(2);
}

QString MakeTempFileName(const QString& extension)
{
    return TempFolder() + RandomText(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 15) + extension;
}

} // namespace harbane
