/*
 * Checks how TDateEntry completes partly typed dates, converts them to and from the stored form,
 * and tells real days from impossible ones.
 */
#include "common/text/VXDateEntry.h"

#include "tests/support/Test.h"

namespace harbane::test {
namespace {

TEST(DateEntry, CompletingNeitherAgesABabyNorWipesABirthday)
{
    SetNow("2026-06-01 09:00");
    // With the clock in June 2026, 26 becomes 2026, but 27 would lie ahead and becomes 1927. Three
    // digits get a leading 1, an impossible day stays as typed, and a missing day or a gap inside
    // the year clears the whole entry.
    const std::pair<QString, QString> cases[] = {
        {"04/15/10  ", "04/15/2010"}, {"04/15/26  ", "04/15/2026"}, {"04/15/27  ", "04/15/1927"},
        {"4 / 5/0   ", "04/05/2000"}, {"04/15/125 ", "04/15/1125"}, {"02/30/2020", "02/30/2020"},
        {"4 /15/    ", "04/15/    "}, {"04/  /2020", "  /  /    "}, {"04/15/2 20", "  /  /    "},
    };
    for (const auto& [typed, completed] : cases)
        EXPECT_EQ(TDateEntry(typed).Completed().Text(), completed) << typed.toStdString();
}

TEST(DateEntry, StoredTextsComeBackWithTheirBlanks)
{
    EXPECT_EQ(TDateEntry::FromStored("20100415")->Text(), "04/15/2010");
    EXPECT_EQ(TDateEntry::FromStored("20100415", "DD/MM/YYYY")->Text(), "15/04/2010");
    EXPECT_EQ(TDateEntry::FromStored(" 0415")->Text(), "04/15/    ");
    EXPECT_FALSE(TDateEntry::FromStored("2010041"));

    EXPECT_EQ(TDateEntry("04/15/    ").AsYYYYMMDD(), "    0415");
    EXPECT_EQ(TDateEntry("").AsYYYYMMDD(), "        ");
}

TEST(DateEntry, OnlyRealDaysAreDates)
{
    SetNow("2026-06-01 09:00");
    EXPECT_EQ(TDateEntry("03/04/20  ").ToDate(), QDate(2020, 3, 4));
    // Passing true fills a missing year with the current one, here 2026; without it the same text
    // gives no date.
    EXPECT_EQ(TDateEntry("02/28/    ").ToDate(true), QDate(2026, 2, 28));
    for (const char* text : {"02/30/2020", "13/01/2020", "02/28/    ", "02/28/0000", ""})
        EXPECT_FALSE(TDateEntry(text).ToDate().isValid()) << text;
}

} // namespace
} // namespace harbane::test
