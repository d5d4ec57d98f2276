#pragma once

#include "common/system/VXErrors.h"
#include "tests/support/Test.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace harbane::test {

// Driving a real window as its user would. What a user could not do, such as clicking a disabled button, throws.

template <class TWidget = QWidget>
TWidget& Find(const QWidget& window, const QString& objectName)
{
    if (auto* widget = window.findChild<TWidget*>(objectName))
        return *widget;
    throw EError("The window has no control named " + objectName);
}

/// By its object name, or else the visible button with that caption.
void Click(const QWidget& window, const QString& nameOrCaption);
void Click(QWidget& control);

/// Replaces the text of a field, key by key.
void Type(const QWidget& window, const QString& objectName, const QString& text);
/// Sends key presses to whatever has the focus in the window, as a scanner does; "\n" is Enter.
void TypeKeys(QWidget& window, const QString& text);

/// The window's title and the texts of its visible labels and buttons, a line each.
QString TextOf(const QWidget& window);

/// How far the most visible pixel of `area` of what was shown stands out from `background`, as a contrast ratio: the
/// test of a picture that must be seen on its surface.
double StrongestContrast(const QImage& shown, const QRect& area, const QColor& background);

/// Stands in for the user at modal windows, which block the test while they are open.
///
///     TUser user;
///     user.Answers("Delete this room?", "Yes");
///     Click(form, "delete");
///
/// Each step is taken at the modal window that is on top and that no earlier step is still working in. A window that
/// no step expects is closed and fails the test, and so does a step that is left over.
class TUser
{
public:
    TUser();
    ~TUser();

    void AtNextWindow(std::function<void(QWidget& window)> step);
    /// Expects the text in the next window, and clicks the button.
    void Answers(const QString& text, const QString& button);
    /// Expects a file dialog, and enters the path.
    void ChoosesFile(const QString& fileName);

private:
    void Look();

    std::deque<std::function<void(QWidget&)>> FSteps;
    QList<QPointer<QWidget>> FInHand;
    QTimer FGlance;
};

} // namespace harbane::test
