/*
 * Drives the editor by mouse events on the scroll area's viewport, then by its buttons.
 */
#include "tests/support/ui/TestImageEditor.h"

#include "tests/support/ui/TestWindows.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QTest>

namespace harbane::test {

void CropRotateAndSave(QWidget& editor, const QRectF& part)
{
    // On a timeout this fails the test and leaves this function, but the caller carries on.
    ASSERT_TRUE(WaitUntil([&] { return !Find<QLabel>(editor, "lbOriginal").text().isEmpty(); }));
    QWidget* surface = Find<QAbstractScrollArea>(editor, "ImageView").viewport();
    // With the default part and a viewport of 400 by 200, the drag runs from (20, 10) to (380,
    // 120).
    const auto at = [&](QPointF fraction) {
        return QPoint(int(surface->width() * fraction.x()), int(surface->height() * fraction.y()));
    };
    QTest::mousePress(surface, Qt::LeftButton, {}, at(part.topLeft()));
    QTest::mouseMove(surface, at(part.center()));
    QTest::mouseMove(surface, at(part.bottomRight()));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at(part.bottomRight()));
    Click(editor, "btnApplyCrop");
    Click(editor, "btnRotateLeft");
    Click(editor, "btnSaveImage");
}

} // namespace harbane::test
