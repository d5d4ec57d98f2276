/*
 * Gives the tests readable Qt values in failure messages, a clock set from text, and a way to wait
 * while events are still handled.
 */
#include "tests/support/Test.h"

#include "common/text/VXDates.h"

#include <QDebug>
#include <QTest>

namespace {

void Print(const auto& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

} // namespace

void PrintTo(const QString& value, std::ostream* out)
{
    Print(value, out);
}

void PrintTo(const QByteArray& value, std::ostream* out)
{
    Print(value, out);
}

void PrintTo(const QDate& value, std::ostream* out)
{
    Print(value, out);
}

void PrintTo(const QDateTime& value, std::ostream* out)
{
    Print(value, out);
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    Print(value, out);
}

namespace harbane::test {

void SetNow(const QString& moment)
{
    const QDateTime now = SafeStrToDateTime(moment);
    // A moment that does not parse is a fatal failure, but it leaves this function only: the clock
    // stays as it was, and the calling test runs on.
    ASSERT_TRUE(now.isValid()) << moment.toStdString();
    SetClock(now);
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    return QTest::qWaitFor(condition, int(patience.count()));
}

} // namespace harbane::test
