/*
 * Checks the calls that reach the Pixmend and Cloudlink libraries by installing test libraries in
 * a private program folder and reading back the log of their calls. The private folder has to be
 * set up before a library is installed.
 */
#include "common/bindings/TOLMImageDLL.h"
#include "common/bindings/VXLibrary.h"
#include "common/bindings/ciRemoteDBInterface.h"
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestLibraries.h"

namespace harbane::test {
namespace {

using testing::ElementsAre;

TEST(Bindings, PixmendGetsItsArgumentsInOrderAndOnlyTheCaptureIsBracketed)
{
    UsePrivateProgramFolder();
    InstallTestLibrary("Pixmend");

    const QString edited = EditImageToTempJpeg("/photos/Zoë.png", {.ForceSquare = 1, .MaxHeight = 600}).value();
    const QString captured = CaptureImageToTempJpeg({.ForceSquare = 3, .MaxWidth = 640}).value();

    // Options left out keep their defaults, so 800 appears as the width in the first call and as
    // the height in the second.
    EXPECT_THAT(LibraryCalls(),
                ElementsAre("tolmProcessImageFileToFile /photos/Zoë.png " + edited + " 1 800 600 3", "dxInitialize",
                            "tolmCaptureImage " + captured + " 3 640 800 3", "dxFinalize"));
    EXPECT_THAT(edited.toStdString(), testing::MatchesRegex(TempFolder().toStdString() + "[A-Za-z0-9]{15}\\.jpg"));
    EXPECT_NE(edited, captured);

    EXPECT_EQ(EditImageToTempJpeg("a.png", {.MaxWidth = 0}), std::nullopt);
    EXPECT_EQ(CaptureImageToTempJpeg({.MaxWidth = 0}), std::nullopt);
}

TEST(Bindings, MissingPixmendIsAnErrorAndMissingCloudlinkIsNot)
{
    UsePrivateProgramFolder();
    // Run twice: first with neither library installed, then with empty_library under both names. A
    // library that loads but lacks the function must behave like one that is absent.
    const auto expectNothingToCall = [] {
        EXPECT_THROW(EditImageToTempJpeg("a.png", {}), ELibraryError);
        EXPECT_THROW(CaptureImageToTempJpeg({}), ELibraryError);
        EXPECT_NO_THROW(CallShowClientLogin(HB8AppCode));
    };
    expectNothingToCall();

    InstallTestLibrary("Pixmend", "empty_library");
    InstallTestLibrary("Cloudlink", "empty_library");
    expectNothingToCall();
}

} // namespace
} // namespace harbane::test
