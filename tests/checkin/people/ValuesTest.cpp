/*
 * Pins down the edge cases of the small conversions behind a person's page: names, ages,
 * graduation years, address digits, joined lists and picture files. The text cases are computed
 * into one table under a fixed clock and then compared in a loop. The picture test passes one
 * image through scaling, JPEG and bitmap files in turn, so each step needs the file that the step
 * before it wrote.
 */
#include "checkin/people/ciPersonNames.h"
#include "checkin/people/ciPictures.h"
#include "checkin/people/ciValueTexts.h"
#include "common/data/VXVirtualTable.h"
#include "common/system/VXErrors.h"
#include "tests/support/Test.h"

namespace harbane::test {
namespace {

using namespace checkin;

TEST(Values, TextsAtTheirEdges)
{
    // Ages and graduation years depend on today, so the clock is set before the table below is
    // built. On 2024-03-10 a child born 2023-10-01 is five full months old, one born 2017-06-20 is
    // still 6, and a birth date of 2024-03-11 lies in the future and gives no text.
    SetNow("2024-03-10 09:15");
    THBVirtualTable people({{"title"}, {"first_name"}, {"prefername"}, {"last_name"}, {"suffix"}});
    const TRecord ann = people.Append({"Dr.", "Ann", "", "Lee", "Jr."});
    // A first name and a suffix of one blank count as missing, so the result is "Lee" without
    // stray spaces.
    const TRecord nameless = people.Append({"", " ", "", "Lee", " "});
    THBVirtualTable visits({{"first_name"},
                            {"prefername"},
                            {"last_name"},
                            {"suffix"},
                            {"authfirst"},
                            {"authprefer"},
                            {"authlast"},
                            {"authsuffix"}});
    const TRecord visit = visits.Append({"Benjamin", "Ben", "Andersen", "", "Joanna", "", "Adeyemi", "Sr."});

    // The graduation year is 2038 less the argument: 0 gives 2038 and 14 gives 2024, while 15 is
    // past and -1 means no grade. The delivery point is the last two digits of the house number,
    // padded to two: 5 gives 05 and 1234 gives 34.
    const std::pair<QString, QString> cases[] = {
        {BuildIndividualDisplayName(ann, {.UsePreferredName = true, .WithTitle = true}), "Dr. Ann Lee"},
        {BuildIndividualTwoLineName(ann, {.WithSuffix = true}), "Ann \r\nLee Jr."},
        {BuildIndividualDisplayName(nameless, {.WithSuffix = true, .WithTitle = true}), "Lee"},
        {GetPreferredDisplayName(visit, true), "Ben Andersen"},
        {GetPreferredDisplayName(visit, false), "Benjamin Andersen"},
        {GetAuthPreferredDisplayName(visit, true), "Joanna Adeyemi Sr."},
        {AgeTextFromYYYYMMDD("20231001", true), "5 Month(s)"},
        {AgeTextFromYYYYMMDD("20231001", false), ""},
        {AgeTextFromYYYYMMDD("20170620", true), "6"},
        {AgeTextFromYYYYMMDD("20240311", true), ""},
        {AgeTextFromYYYYMMDD("0620", true), ""},
        {GraduationText(-1), ""},
        {GraduationText(0), "Graduates in 2038"},
        {GraduationText(14), "Graduates in 2024"},
        {GraduationText(15), "Graduated"},
        {DeliveryPointFromAddress("5 Elm Street"), "05"},
        {DeliveryPointFromAddress("1234 Elm Street"), "34"},
        {DeliveryPointFromAddress("100 Elm Street"), ""},
        {DeliveryPointFromAddress("PO Box 7"), ""},
        {DeliveryPointFromAddress("12"), ""},
        {JoinStringArray(", ", {"a", "", "b"}), "a, b"},
        {JoinQuotedStringArray(",", '\'', {"x", "O'Neil"}), "'x','O''Neil'"}};

    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST(Values, WidePictureGetsWhiteBandsAndSurvivesItsFiles)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::black);
    // The factor is 250 / 200 = 1.25, so the picture becomes 250 by 125. The 125 spare rows split
    // into 62 above and 63 below, which puts black in rows 62 to 186.
    const QImage fitted = StretchBitmapToFit(wide, {250, 250});
    for (const auto& [y, color] : {std::pair{61, Qt::white}, {62, Qt::black}, {186, Qt::black}, {187, Qt::white}})
        EXPECT_EQ(fitted.pixelColor(0, y), QColor(color)) << y;

    const QString jpeg = TestFolder() + "a.jpg";
    const QString bitmap = TestFolder() + "a.bmp";
    // Nothing has been written to a.bmp at this point, so the conversion must report failure and
    // not throw.
    EXPECT_FALSE(BitmapFileToJpegFile(bitmap, jpeg));
    ASSERT_TRUE(SaveBitmapAsJpeg(wide, jpeg, 80));
    JpegFileToBitmapFile(jpeg, bitmap);
    // Source and target are the same file, so the picture has to be read completely before it is
    // overwritten.
    ResizeBitmapFileToFit(bitmap, bitmap, {30, 40});
    ASSERT_TRUE(BitmapFileToJpegFile(bitmap, jpeg));
    EXPECT_EQ(QImage(jpeg).size(), QSize(30, 40));
    EXPECT_THROW(SavePictureBlobAsJpegFile("no picture", jpeg), EConvertError);
}

} // namespace
} // namespace harbane::test
