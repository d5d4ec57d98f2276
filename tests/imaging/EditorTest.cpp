/*
 * Checks the picture editing model by itself and then the editor window, driven as a user would
 * drive it, from a loaded file or stream to the saved result. The model tests load a generated
 * picture, edit it and compare sizes, colours and permission flags. The window tests queue their
 * steps before they start the editor, because that call returns only with the finished result.
 * Expected sizes follow from the picture and the limits, so a change to either means working them
 * out again.
 */
#include "imaging/ui/frmImageEditor.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "imaging/uEditedPicture.h"
#include "imaging/uPictureFiles.h"
#include "imaging/ui/uImageEditorClass.h"
#include "imaging/ui/uPictureView.h"
#include "tests/support/ui/TestWindows.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLabel>
#include <QSlider>
#include <QTest>

namespace harbane::imaging {
namespace test {
namespace {

using namespace harbane::test;

// The format is passed to the writer, so the name may carry a different ending. A later call with
// the same name writes over the earlier file.
QString PictureFile(QSize size, const QString& name = "picture.jpg", const char* format = "jpeg")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    // A mark at the top left shows which way the picture has been turned.
    for (int x = 0; x < size.width() / 10; ++x) {
        for (int y = 0; y < size.height() / 10; ++y)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    }
    const QString file = TestFolder() + name;
    EXPECT_TRUE(QImageWriter(file, format).write(picture));
    return file;
}

TEST(EditedPicture, WholeCropFitsBothLimitsAndNeverEnlarges)
{
    struct TCase
    {
        QSize Picture, Limits, Edited;
    };
    // 3000x2000 in 800x800: the width binds, and 2000 * 800 / 3000 = 533.3 is cut to 533. For a
    // square in 800x600 the height binds, giving 600x600, while 300x200 is already inside and
    // stays.
    const TCase cases[] = {
        {{3000, 2000}, {800, 800}, {800, 533}},
        {{2000, 3000}, {800, 800}, {533, 800}},
        {{1000, 1000}, {800, 600}, {600, 600}},
        {{300, 200}, {800, 800}, {300, 200}},
    };
    for (const TCase& test : cases) {
        TEditedPicture picture(test.Limits);
        picture.Load(PictureFile(test.Picture));
        picture.Crop(QRect({}, test.Picture));
        EXPECT_EQ(picture.Picture().size(), test.Edited);
    }
}

TEST(EditedPicture, RotationAfterTheCropIsFittedAgainOnSaving)
{
    TEditedPicture picture({800, 600});
    picture.Load(PictureFile({1600, 1066}));
    // Saving needs a crop first, so this early call must throw.
    EXPECT_THROW(picture.Save(TestFolder() + "early.jpg"), EPictureError);
    picture.Crop({0, 0, 1600, 1066});
    ASSERT_EQ(picture.Picture().size(), QSize(800, 533));

    // The crop fitted 1600x1066 to 800x533. Turned, the shape is 533x800, too tall for 600, so
    // saving gives 533 * 600 / 800 = 399.75, cut to 399.
    picture.RotateRight();
    const QString out = TestFolder() + "out.png";
    picture.Save(out);
    const QImage saved = ReadPicture(out);
    EXPECT_EQ(saved.size(), QSize(399, 600));
    EXPECT_EQ(GetFileImageType(out), TDetectedType::Jpeg);
    // Turned clockwise, the mark lies at the top right.
    EXPECT_GT(qRed(saved.pixel(390, 5)), 200);
    // The unmarked part is dark yellow, whose red is about 128, well below the mark's 255.
    EXPECT_LT(qRed(saved.pixel(5, 5)), 200);
}

TEST(EditedPicture, ResetForgetsTheEditsButSavingStaysPossible)
{
    TEditedPicture picture({800, 800});
    picture.Load(PictureFile({400, 300}));
    picture.Crop({10, 10, 100, 50});
    picture.RotateLeft();
    EXPECT_TRUE(picture.MayReset());
    picture.Reset();
    EXPECT_EQ(picture.Picture().size(), QSize(400, 300));
    EXPECT_FALSE(picture.MayReset());
    EXPECT_TRUE(picture.MaySave());
}

TEST(EditedPicture, SelectionIsCutToThePictureAndOneBesideItDoesNothing)
{
    TEditedPicture picture({800, 800});
    picture.Load(PictureFile({400, 300}));
    picture.Crop({500, 500, 40, 40});
    EXPECT_FALSE(picture.MaySave());
    // Only columns 350 to 399 and rows 250 to 299 lie in the picture, which leaves 50x50.
    picture.Crop({350, 250, 100, 100});
    EXPECT_EQ(picture.Picture().size(), QSize(50, 50));
}

TEST(EditedPicture, WhatIsNoPictureIsRefusedInOneMessage)
{
    const QString bitmapNamedJpeg = PictureFile({40, 30}, "bitmap.jpg", "bmp");
    // The cases fail in different ways: plain text, a signature cut short, a full PNG signature
    // before rubbish, a byte order that is not accepted, and no file at all. The TIFF head is
    // given its length of 4, as its zero byte would otherwise end the string.
    const QString cases[] = {
        WriteTestFile("text.jpg", "Not a picture at all"),
        WriteTestFile("short.png", "\x89PNG"),
        WriteTestFile("damaged.png", QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(100, 'x')),
        WriteTestFile("big-endian.tif", QByteArray("MM\0*", 4) + QByteArray(100, '\0')),
        TestFolder() + "missing.jpg",
    };
    for (const QString& file : cases) {
        TEditedPicture picture({800, 800});
        try {
            picture.Load(file);
            ADD_FAILURE() << file.toStdString();
        } catch (const EPictureError& error) {
            EXPECT_EQ(error.Message(), "This file is not a picture that can be edited.");
        }
        EXPECT_FALSE(picture.IsLoaded());
    }
    TEditedPicture bitmap({800, 800});
    bitmap.Load(bitmapNamedJpeg);
    EXPECT_EQ(bitmap.Picture().size(), QSize(40, 30));
}

/// Drags with the left button from one point of the picture to another.
void Drag(TPictureView& view, QPointF from, QPointF to)
{
    // Mouse events go to the viewport, and ToView() turns picture points into its coordinates.
    QWidget* surface = view.viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, view.ToView(from).toPoint());
    QTest::mouseMove(surface, view.ToView((from + to) / 2).toPoint());
    QTest::mouseMove(surface, view.ToView(to).toPoint());
    QTest::mouseRelease(surface, Qt::LeftButton, {}, view.ToView(to).toPoint());
}

// Googletest builds a new fixture for each test, so In and Out are written afresh, and a test may
// change them before it runs the editor.
class Editor : public testing::Test
{
protected:
    /// Runs the editor on In while `steps` act in it, and gives its result.
    int Edit(const std::function<void(QWidget&)>& steps, int square = 0)
    {
        User.AtNextWindow([&](QWidget& window) {
            // The window can be up before the picture is, so the steps wait for a picture with
            // some width.
            ASSERT_TRUE(WaitUntil([&] { return Find<TPictureView>(window, "ImageView").Picture().width() > 0; }));
            steps(window);
        });
        return TImageEditor{
            .ImageInPath = In, .ImageOutPath = Out, .ForceSquare = square, .MaxWidth = 800, .MaxHeight = 800}
            .EditImageFileToFile();
    }

    static QString Label(QWidget& window, const QString& name) { return Find<QLabel>(window, name).text(); }

    TUser User;
    QString In = PictureFile({1200, 900});
    // The old text shows afterwards whether anything was written.
    QString Out = WriteTestFile("out.jpg", "was here");
};

TEST_F(Editor, DrawnSelectionIsCroppedRotatedAndSaved)
{
    const int result = Edit([&](QWidget& window) {
        auto& view = Find<TPictureView>(window, "ImageView");
        EXPECT_EQ(Label(window, "lbOriginal"), "Original : 1200 x 900");
        EXPECT_FALSE(Find<QPushButton>(window, "btnSaveImage").isEnabled());
        EXPECT_FALSE(Find<QPushButton>(window, "btnApplyCrop").isEnabled());

        Drag(view, {100, 100}, {700, 400});
        ASSERT_TRUE(view.Selection());
        // The drag spans 600x300 picture points; the 4 allows for rounding to whole screen pixels.
        EXPECT_NEAR(view.Selection()->width(), 600, 4);
        EXPECT_NEAR(view.Selection()->height(), 300, 4);
        Click(window, "btnApplyCrop");
        EXPECT_THAT(Label(window, "lbEdit"), HasText("Edit : "));
        EXPECT_FALSE(view.Selection());
        Click(window, "btnRotateLeft");
        Click(window, "btnSaveImage");
    });
    // Asserted, because without a save Out still holds text that cannot be read as a picture.
    ASSERT_EQ(result, 1);
    const QImage saved = ReadPicture(Out);
    // The turn swaps the sides of the 600x300 crop, and 300x600 fits the limits unscaled.
    EXPECT_NEAR(saved.width(), 300, 4);
    EXPECT_NEAR(saved.height(), 600, 4);
}

TEST_F(Editor, SelectionMovesAndResizesByItsGripsAndStaysSquare)
{
    Edit(
        [&](QWidget& window) {
            auto& view = Find<TPictureView>(window, "ImageView");
            Drag(view, {100, 100}, {400, 250});
            ASSERT_TRUE(view.Selection());
            const QRect drawn = *view.Selection();
            // The drag was 300 wide and 150 high, but the square setting makes both sides equal.
            EXPECT_EQ(drawn.width(), drawn.height());

            // A drag that starts inside the selection moves it and keeps its size; one that starts
            // on the corner, as below, resizes it.
            Drag(view, drawn.center(), drawn.center() + QPointF(50, 20));
            const QRect moved = *view.Selection();
            EXPECT_EQ(moved.size(), drawn.size());
            EXPECT_NEAR(moved.left() - drawn.left(), 50, 3);

            // QRect's own bottom right corner lies one pixel short of left plus width, so the
            // corner is worked out here.
            const QPointF corner = moved.topLeft() + QPointF(moved.width(), moved.height());
            Drag(view, corner, corner + QPointF(100, 10));
            EXPECT_EQ(view.Selection()->width(), view.Selection()->height());
            EXPECT_GT(view.Selection()->width(), moved.width() + 50);
            window.close();
        },
        1);
}

TEST_F(Editor, DoubleClickCropsAndZoomFollowsTheSlider)
{
    const int result = Edit([&](QWidget& window) {
        auto& view = Find<TPictureView>(window, "ImageView");
        view.SetSelection(QRect(0, 0, 1200, 900));
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.ToView({600, 450}).toPoint());
        // The double click alone applied the crop, and 1200x900 shrinks by 800 / 1200 to 800x600.
        EXPECT_EQ(Label(window, "lbEdit"), "Edit : 800 x 600");
        EXPECT_EQ(Label(window, "lbZoom"), "100%");

        Find<QSlider>(window, "ZoomSlider").setValue(250);
        EXPECT_EQ(view.Zoom(), 250);
        EXPECT_EQ(Label(window, "lbZoom"), "250%");
        Click(window, "btnSaveImage");
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(ReadPicture(Out).size(), QSize(800, 600));
}

TEST_F(Editor, CancellingChangesNoFileEvenWhenOutputIsTheInput)
{
    const QByteArray before = ReadFileBytes(In);
    Out = In;
    EXPECT_EQ(Edit([](QWidget& window) {
                  Click(window, "btnRotateRight");
                  window.close();
              }),
              0);
    EXPECT_EQ(ReadFileBytes(In), before);
    EXPECT_GT(ReadIniInteger(ImageEditorSettingsFile(), "FormImageEditor", "Right"), 0);
}

TEST_F(Editor, NoPictureIsSaidAndTheEmptyEditorGivesZero)
{
    In = WriteTestFile("notes.jpg", "Shopping list");
    // The answer must be ready before the editor runs, as the message comes up during that call.
    // Edit() cannot serve here because it waits for a picture that never arrives.
    User.Answers("This file is not a picture that can be edited.", "OK");
    User.AtNextWindow([](QWidget& window) {
        EXPECT_FALSE(Find<QPushButton>(window, "btnSaveImage").isEnabled());
        window.close();
    });
    EXPECT_EQ(
        TImageEditor({.ImageInPath = In, .ImageOutPath = Out, .MaxWidth = 800, .MaxHeight = 800}).EditImageFileToFile(),
        0);
    EXPECT_EQ(ReadFileBytes(Out), "was here");
}

TEST_F(Editor, FailedSaveIsToldAndThePictureStaysToTryAgain)
{
    Out = TestFolder() + "no/such/folder/out.jpg";
    const int result = Edit([&](QWidget& window) {
        Find<TPictureView>(window, "ImageView").SetSelection(QRect(0, 0, 600, 600));
        Click(window, "btnApplyCrop");
        // Registered before the click, since the message appears while the click is handled.
        User.Answers("The picture could not be saved.", "OK");
        Click(window, "btnSaveImage");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(Find<TPictureView>(window, "ImageView").Picture().size(), QSize(600, 600));
        window.close();
    });
    EXPECT_EQ(result, 0);
}

TEST_F(Editor, StreamsAreReadFromTheirBeginningAndTheResultIsRewound)
{
    QFile in(In);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Starts past the file's head, so the picture loads only if the editor goes back to the
    // beginning.
    in.seek(100);
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    const auto cropAndSave = [](QWidget& window) {
        ASSERT_TRUE(WaitUntil([&] { return !Find<TPictureView>(window, "ImageView").Picture().isNull(); }));
        Find<TPictureView>(window, "ImageView").SetSelection(QRect(0, 0, 300, 200));
        Click(window, "btnApplyCrop");
        Click(window, "btnSaveImage");
    };
    User.AtNextWindow(cropAndSave);
    ASSERT_TRUE(
        TImageEditor({.ImageStream = &in, .OutImageStream = &out, .MaxWidth = 800, .MaxHeight = 800}).EditImage());
    EXPECT_EQ(out.pos(), 0);
    EXPECT_EQ(GetStreamImageType(out), TDetectedType::Jpeg);
    EXPECT_EQ(ReadPicture(out).size(), QSize(300, 200));

    QBuffer fromFile;
    fromFile.open(QIODevice::ReadWrite);
    User.AtNextWindow(cropAndSave);
    ASSERT_TRUE(TImageEditor({.ImageInPath = In, .OutImageStream = &fromFile, .MaxWidth = 800, .MaxHeight = 800})
                    .EditImageFile());
    EXPECT_EQ(ReadPicture(fromFile).size(), QSize(300, 200));
    EXPECT_EQ(ReadFileBytes(Out), "was here");
}

TEST(EditorLimits, LimitBelowOneGivesZeroWithoutAWindow)
{
    // A width limit of 0 must give 0 before any window opens; no steps are queued here that could
    // close one.
    EXPECT_EQ(
        TImageEditor({.ImageInPath = PictureFile({40, 30}), .MaxWidth = 0, .MaxHeight = 800}).EditImageFileToFile(), 0);
}

} // namespace
} // namespace test
} // namespace harbane::imaging
