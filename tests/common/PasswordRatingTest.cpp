/*
 * Checks the verdict, meter colour and acceptance that RatePassword gives for a minimum length of
 * 6.
 */
#include "common/text/VXPasswordRating.h"

#include "tests/support/Test.h"

namespace harbane::test {
namespace {

TEST(PasswordRating, GoodMeansLongEnoughWithALetterAndADigit)
{
    // Length is judged first, then the digit, then the letter, for which é does not count. Twelve
    // characters are still "strong" and thirteen "very strong"; a blank lifts only the colour, as
    // "abc 12" shows.
    const struct
    {
        QString Password;
        QString Verdict;
        QColor Meter;
        bool Good;
    } cases[] = {
        {"", "password cannot be blank", {242, 0, 0}, false},
        {"abc12", "weak, minimum length is 6", {242, 103, 0}, false},
        {"abcde!", "password must contain at least 1 number", {241, 223, 1}, false},
        {"12345é", "password must contain at least 1 letter", {241, 223, 1}, false},
        {"abc123", "strong", {118, 236, 0}, true},
        {"abcdef123456", "strong", {118, 236, 0}, true},
        {"abc 12", "strong", {0, 223, 28}, true},
        {"abcdefg123456", "very strong", {0, 223, 28}, true},
    };
    for (const auto& expected : cases) {
        // Names the password in a failure message, since all cases share the same checks.
        SCOPED_TRACE(expected.Password.toStdString());
        const TPasswordRating rating = RatePassword(expected.Password, 6);
        EXPECT_EQ(rating.Verdict, expected.Verdict);
        EXPECT_EQ(rating.MeterColor, expected.Meter);
        EXPECT_EQ(rating.Good, expected.Good);
    }
}

} // namespace
} // namespace harbane::test
