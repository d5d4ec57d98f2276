/*
 * Shrinks a white page through the library's own entry point and checks the result's type, size
 * and failure value.
 */
#include "common/bindings/TOLMImageDLL.h"

#include "imaging/uPictureFiles.h"
#include "tests/support/Test.h"

namespace harbane::imaging {
namespace test {
namespace {

using namespace harbane::test;

TEST(ReportThumbnail, PageIsFittedIntoTheBoxThroughTheLibraryAndAFailureIsZero)
{
    QImage page(816, 1056, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QString source = TestFolder() + "page.png";
    ASSERT_TRUE(page.save(source));
    const QString target = TestFolder() + "report.png";

    ASSERT_EQ(ResizeImageFile(source, target), ImageSaved);
    EXPECT_EQ(GetFileImageType(target), TDetectedType::Jpeg);
    // The height of 682 binds, and 816 * 682 / 1056 is exactly 527. The target is a JPEG despite
    // its png name.
    EXPECT_EQ(ReadPicture(target).size(), QSize(527, 682));

    EXPECT_EQ(ResizeImageFile(TestFolder() + "missing.png", TestFolder() + "other.png"), 0);
    EXPECT_FALSE(QFile::exists(TestFolder() + "other.png"));
}

} // namespace
} // namespace test
} // namespace harbane::imaging
