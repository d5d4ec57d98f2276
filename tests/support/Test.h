#pragma once

// What every test includes: the framework, private folders, and readable Qt values in failure messages.

#include "common/system/VXClock.h"
#include "tests/support/TestFolders.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QDate& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

namespace harbane::test {

/// Matches a QString that holds `part`.
MATCHER_P(HasText, part, "")
{
    return arg.contains(QString(part));
}

/// Stops the clock at a local time such as "2024-03-10 09:30", until the test ends.
void SetNow(const QString& moment);

/// Handles events until the condition holds; false when it does not come to hold.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = std::chrono::seconds(30));

} // namespace harbane::test
