/*
 * Pins down the conversions between stored text and what users see: dates, times, ages, grades,
 * lists, ids, addresses, colours, fonts and password hashes. Most tests hand a table of inputs and
 * expected texts to one helper, so a new case is usually one more pair. Where a result depends on
 * today, the test sets the clock first. Functions differ in how they refuse bad input, some with
 * an empty text and others with an exception, and the tables fix which does what.
 */
#include "common/system/VXErrors.h"
#include "common/text/VXAges.h"
#include "common/text/VXDates.h"
#include "common/text/VXEncoding.h"
#include "common/text/VXGraphics.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXPasswordHash.h"
#include "common/text/VXStrings.h"
#include "common/text/VXValidateEmail.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"

#include <QLocale>

namespace harbane::test {
namespace {

void ExpectEach(const auto& function, std::initializer_list<std::pair<QString, QString>> cases)
{
    // A mismatch does not end the loop, so one run reports every wrong pair, each with its input.
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(function(input), expected) << input.toStdString();
}

TEST(StoredDates, AreShownMonthFirstInADayFirstLocaleAndNonsenseIsEmpty)
{
    // German writes the day first and has its own month names, so a conversion that followed the
    // default locale would fail below.
    QLocale::setDefault(QLocale("de_DE"));
    SetNow("2023-06-01");

    // Four digits are taken as month and day and are not checked here: "1399" becomes "13/99".
    // Eight digits must form a real date, so 31 February is empty. Hour 24 is midnight of the next
    // day, hour 25 is refused, and text that already has slashes passes through.
    ExpectEach([](const QString& text) { return FormatDBDate(text); }, {{"20100415", "04/15/2010"},
                                                                        {" 0415 ", "04/15"},
                                                                        {"1399", "13/99"},
                                                                        {"20100415130509", "04/15/2010 13:05:09"},
                                                                        {"20100415240000", "04/16/2010 00:00:00"},
                                                                        {"20100415250000", ""},
                                                                        {"20100231", ""},
                                                                        {"    0415", "04/15"},
                                                                        {"4/15/2010", "4/15/2010"},
                                                                        {"201004", ""},
                                                                        {"ab15", ""}});
    // Unlike above, month and day are checked here: the clock stands in 2023, which has no 29
    // February, and "0229" gives an empty text.
    ExpectEach(DBDateToMonthDay, {{"03/04/2010", "03/04"}, {"20100304", "03/04"}, {"0304", "03/04"}, {"0229", ""}});
    ExpectEach(DBDateToMonthName, {{"03/04/2010", "March"}, {"13/04/2010", ""}});
    ExpectEach(DBDateToYearText, {{"03/04/2010", "2010"}, {"0304", ""}});
    // This one only moves characters about and checks nothing, as the letters show.
    EXPECT_EQ(FormatYYYYMMDD("abcdefgh", true), "ef/gh/abcd");
    EXPECT_EQ(DateTextMonthName("20100904", true), "Sep");
}

TEST(Times, AreReadInEveryStoredFormAndNoonIsNotMidnight)
{
    // Without AM or PM the hour counts from 0 to 23, so 12_05_00 is just after noon. A date in
    // front and fractions of a second are dropped.
    ExpectEach(FormatTimeAmPm, {{"9:30", "09:30 AM"},
                                {"12:05 AM", "12:05 AM"},
                                {"12_05_00", "12:05 PM"},
                                {"5/6/2024 5:30:00 pm", "05:30 PM"},
                                {"2024-05-06 17:30:00.250", "05:30 PM"}});
    EXPECT_THROW(FormatTimeAmPm("after lunch"), EConvertError);

    const QDateTime moment(QDate(2024, 5, 6), QTime(17, 3, 9));
    // The same mm is the month in the date and the minute after hh. Text in single or double
    // quotes is copied, and am/pm turns hour 17 into 5.
    ExpectEach([&](const QString& format) { return SafeFormatDateTime(format, moment); },
               {{"mm/dd/yyyy hh:mm:ss", "05/06/2024 17:03:09"},
                {R"(dddd, MMM d 'yy' "at" h:nn am/pm)", "Monday, May 6 yy at 5:03 pm"}});
}

TEST(Ages, CountYearsOfEqualLengthAndAreEmptyBelowOne)
{
    SetNow("2024-03-10 02:00");
    // A year counts as 365.25 days. From 2021-03-10 there are 1096 days, just over three years,
    // while 2023-03-11 is 365 days back and so still below one. Dates in the future, without a
    // year or with month 13 give an empty text too.
    ExpectEach(DBDateToAgeText, {{"20140309", "10"},
                                 {"03/09/2014", "10"},
                                 {"20210310", "3"},
                                 {"20230311", ""},
                                 {"20250101", ""},
                                 {"20141301", ""},
                                 {"0310", ""}});
    SetNow("2023-03-10 02:00");
    EXPECT_EQ(AgeFromYYYYMMDD("20220310"), "") << "six hours are still missing";
}

TEST(Grades, GiveCaptionAndGraduationYear)
{
    SetNow("2024-03-10");
    // The letters run one year apart, from A in 2037 down to N in 2024, and O has already left. An
    // unknown letter such as X gets the same year as N.
    ExpectEach(GradeCodeToGraduationYear,
               {{"A0", "2037"}, {"N0", "2024"}, {"O0", "Graduated"}, {"X9", "2024"}, {"", ""}});
    ExpectEach(GradeCodeToText, {{"B0", "Kindergarden"}, {"N0", "12th"}, {"P0", ""}, {"a0", ""}});
}

TEST(Lists, TokensCountFromOneAndNoneFollowsTheLastDelimiter)
{
    // The index is the token number, so the first entry stands for token 0, which does not exist.
    // "12~~7~" holds three tokens, the second of them empty.
    const QStringList expected{"", "12", "", "7", "", ""};
    for (int n = 0; n < expected.size(); ++n)
        EXPECT_EQ(GetDelimitedToken("12~~7~", "~", n), expected[n]);
    // Matches do not overlap: the first "aa" is at 1, the second at 3, and a third would need a
    // sixth letter, so the answer is 0.
    EXPECT_EQ(PosOfNthDelimiter(u"aaaaa", u"aa", 2), 3);
    EXPECT_EQ(PosOfNthDelimiter(u"aaaaa", u"aa", 3), 0);
    EXPECT_EQ(SafeCopy("abcde", 4, 3), "");
    EXPECT_EQ(SafeCopy("abcde", 9, 1), "e");
    // An id counts only if a delimiter follows it, so 7 is lost. Joining ends the list with a
    // delimiter, which lets the result be split again in full.
    EXPECT_EQ(JoinIdList(SplitIdList("12~40~7")), "12~40~");
    EXPECT_TRUE(SplitIdList("").isEmpty());
}

TEST(Lists, ReservedCharactersGoByPurposeAndLettersBeyondLatin1Stay)
{
    // Neither purpose is the stricter one: true removes : ? and * but keeps the apostrophe, false
    // does the reverse.
    EXPECT_EQ(StripReservedChars(R"(a/b:c?"d)", true), "abcd");
    EXPECT_EQ(StripReservedChars(R"(a/b:c?"d)", false), "ab:c?d");
    EXPECT_EQ(StripReservedChars("O'Neil [x] = 1+1; *|\\<>", false), "ONeil x  11 *");
    EXPECT_EQ(StripReservedChars("Zoë's 日本 *", true), "Zoë's 日本 ");
}

TEST(RecordIds, HaveSixteenDigitsAtAnyHourAndNeverRepeat)
{
    SetNow("2224-01-01 00:00:01");
    // The first six digits are the day number, counting 1 January of year 1 as day 1; the next
    // eight are the milliseconds since midnight. One second past midnight shows that these keep
    // their leading zeros.
    EXPECT_EQ(NewTimeStampID().first(14), "81193400001000");

    QSet<QString> ids;
    // The ids must differ within their first 14 digits, so uniqueness may not rest on what comes
    // after them.
    for (int i = 0; i < 1000; ++i)
        ids += NewTimeStampID().first(14);
    EXPECT_EQ(ids.size(), 1000);
}

TEST(RandomCodes, UseTheirWholeAlphabetAndNothingElse)
{
    const auto distinct = [](const QString& text) { return QSet<QChar>(text.begin(), text.end()); };
    // Comparing sets finds a letter that is never drawn as well as one that does not belong. With
    // 5000 even draws, missing one by chance is practically impossible.
    EXPECT_EQ(distinct(RandomUpperLetters(5000)), distinct("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(distinct(RandomDigits(5000)), distinct("0123456789"));
    EXPECT_EQ(MD5Hex("112"), "7F6FFAA6BB0B408017B62254211691B5");
}

TEST(EmailAddresses, AreCheckedForTheirSyntax)
{
    for (const char* good :
         {" ann@example.org ", "ann.o'neil+1@a--b.example.org", R"("ann \" lee".x@example.org)", "zoë@x.de"})
        EXPECT_TRUE(IsValidEmailAddress(good)) << good;
    // A hyphen may stand inside a part of the domain but not at its edge. The line break matters
    // because it could start a further header in a mail.
    for (const char* bad : {"", "ann@example", "ann@example.", ".ann@x.org", "ann.@x.org", "a..b@x.org", "ann@-x.org",
                            "ann@x-.org", "ann lee@x.org", "a/b@x.org", "ann@x.org\nbcc@y.org", "я@x.org"})
        EXPECT_FALSE(IsValidEmailAddress(bad)) << bad;
}

TEST(StoredLooks, ColoursAreBlueFirstAndFontsKeepTheirStyles)
{
    // Red is the lowest byte: $00FF8000 has blue FF, green 80 and red 00. -16777211 is FF000005 in
    // hex and must not be read that way, which would give a nearly black red instead of white.
    ExpectEach([](const QString& text) { return SafeStringToColor(text, Qt::gray).name(); }, {{"clRed", "#ff0000"},
                                                                                              {"$00FF8000", "#0080ff"},
                                                                                              {"255", "#ff0000"},
                                                                                              {"-16777211", "#ffffff"},
                                                                                              {"x", "#a0a0a4"}});
    // Darkening by 10 percent cuts off fractions: 229.5 becomes 229 and 4.5 becomes 4. Lightening
    // does the same to the distance from 255, so 250 becomes 255 - 4 = 251.
    EXPECT_EQ(DarkerColor({255, 5, 0}, 10), QColor(229, 4, 0));
    EXPECT_EQ(LighterColor({0, 250, 255}, 10), QColor(26, 251, 255));

    QFont font;
    QColor color;
    TextToFont(R"("Open Sans", 14, [Bold|Strikeout], [clNavy])", font, &color);
    EXPECT_EQ(std::tuple(font.family(), font.pointSize(), font.bold(), font.italic(), font.strikeOut(), color.name()),
              std::tuple("Open Sans", 14, true, false, true, "#000080"));
    EXPECT_THROW(TextToFont(R"("Open Sans", big, [], [])", font), EConvertError);
}

TEST(Passwords, HashIsOneThatAnotherBcryptAcceptsAndNothingElseMatches)
{
    const QString hash = HashPassword("pässword");
    EXPECT_TRUE(hash.startsWith("$2a$11$"));
    const QString check = "import bcrypt, sys; print(bcrypt.checkpw(sys.stdin.buffer.read(), sys.argv[1].encode()))";
    EXPECT_EQ(ToolOutput("/usr/bin/python3", {"-c", check, hash}, "pässword"), "True\n");

    EXPECT_TRUE(PasswordMatches("pässword", hash));
    EXPECT_FALSE(PasswordMatches("Pässword", hash));
    // C strings end at a null character, so a bcrypt that took the password as one would ignore
    // "more" and accept it.
    EXPECT_FALSE(PasswordMatches(QString("pässword") + QChar::Null + "more", hash));
    // Stored text that is no hash must be refused without an exception, even where it equals the
    // password itself.
    for (const char* stored : {"", "secret", "$2a$", "abNANd1rDfiNc"})
        EXPECT_FALSE(PasswordMatches("secret", stored)) << stored;
}

} // namespace
} // namespace harbane::test
