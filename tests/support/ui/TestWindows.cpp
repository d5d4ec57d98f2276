/*
 * Finds controls, clicks and types in real windows, and answers modal windows on the user's
 * behalf. The free functions send Qt test events and throw when a control is missing or unusable.
 * TUser keeps a queue of steps, and a timer, which goes on ticking in the event loop of a modal
 * window, hands the window on top to the next step. What a step throws becomes a test failure in
 * Look.
 */
#include "tests/support/ui/TestWindows.h"

#include "common/text/VXContrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace harbane::test {
namespace {

QString CaptionOf(const QAbstractButton& button)
{
    // Removes the mark of a shortcut and keeps a doubled one as a character: "&Yes" becomes "Yes",
    // and "Save && Close" becomes "Save & Close".
    return button.text().replace(QRegularExpression("&(.)"), "\\1");
}

void RequireUsable(const QWidget& control)
{
    // Visibility is judged relative to the window, so a control passes even if the window itself
    // has not been shown.
    if (!control.isEnabled() || !control.isVisibleTo(control.window()))
        throw EError("The control " + control.objectName() + " is disabled or hidden.");
}

void SendCharacter(QWidget& target, QChar character)
{
    // Qt's key codes for Latin letters are those of the capitals, so "a" is sent as Key_A with the
    // text "a".
    if (character == '\n')
        QTest::keyClick(&target, Qt::Key_Return);
    else
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(character.toUpper().unicode()), character, Qt::NoModifier);
}

void Dismiss(QWidget& window)
{
    // The qualified call passes over an override of done() that might ask a question or refuse to
    // close.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.hide();
}

} // namespace

void Click(const QWidget& window, const QString& nameOrCaption)
{
    // An object name wins over a caption. A control found by name but disabled or hidden throws,
    // and no button is then sought by caption.
    if (auto* control = window.findChild<QWidget*>(nameOrCaption))
        return Click(*control);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && CaptionOf(*button) == nameOrCaption)
            return Click(*button);
    }
    throw EError("There is no button " + nameOrCaption + " in:\n" + TextOf(window));
}

void Click(QWidget& control)
{
    RequireUsable(control);
    // A check box may be far wider than the part of it that can be clicked.
    const bool hasIndicator = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    QTest::mouseClick(&control, Qt::LeftButton, {}, {hasIndicator ? 6 : control.width() / 2, control.height() / 2});
}

void Type(const QWidget& window, const QString& objectName, const QString& text)
{
    QWidget* field = &Find(window, objectName);
    RequireUsable(*field);
    field->setFocus();
    // A compound control may pass its focus on to an inner editor, which is then the one that has
    // to get the keys.
    while (field->focusProxy())
        field = field->focusProxy();

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar character : text)
        SendCharacter(*field, character);
}

void TypeKeys(QWidget& window, const QString& text)
{
    // A key may close and delete the window; the characters left over are then dropped. The focus
    // is looked up anew for each one, so typing follows it from field to field.
    const QPointer<QWidget> surviving = &window;
    for (const QChar character : text) {
        if (surviving)
            SendCharacter(window.focusWidget() ? *window.focusWidget() : window, character);
    }
}

QString TextOf(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also descends into dialogs that have this window as their parent; their
        // texts are left out.
        if (widget->window() != window.window() || !widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts += label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts += CaptionOf(*button);
    }
    return texts.join('\n');
}

TUser::TUser()
{
    // A timer is not called again while its own call lasts, and a step may open further windows.
    QObject::connect(&FGlance, &QTimer::timeout, [this] { QTimer::singleShot(0, &FGlance, [this] { Look(); }); });
    FGlance.start(5);
}

TUser::~TUser()
{
    EXPECT_EQ(FSteps.size(), 0U) << "Not every expected window has opened.";
}

void TUser::AtNextWindow(std::function<void(QWidget&)> step)
{
    FSteps.push_back(std::move(step));
}

void TUser::Answers(const QString& text, const QString& button)
{
    // Captures copies, because the step runs long after this call has returned. A wrong text fails
    // the test, but the button is still clicked, so the window does not block it.
    AtNextWindow([=](QWidget& window) {
        EXPECT_THAT(TextOf(window), HasText(text));
        Click(window, button);
    });
}

void TUser::ChoosesFile(const QString& fileName)
{
    AtNextWindow([=](QWidget& window) {
        // This is the name of the input line in Qt's own file dialog; a native one would have no
        // such child.
        Find<QLineEdit>(window, "fileNameEdit").setText(fileName);
        dynamic_cast<QDialog&>(window).accept();
    });
}

void TUser::Look()
{
    const QPointer<QWidget> window = QApplication::activeModalWidget();
    // A window whose step is still running is left alone, while another that opens above it gets
    // the next step.
    if (!window || FInHand.contains(window))
        return;
    // A window gets a moment for what it does by itself when it opens.
    if (!window->property("noticed").toBool()) {
        window->setProperty("noticed", true);
        return;
    }
    if (FSteps.empty()) {
        ADD_FAILURE() << "Unexpected window:\n" << TextOf(*window).toStdString();
        return Dismiss(*window);
    }

    // Taken off the queue before it runs, since the step may open a window whose own Look needs
    // the following step at the front.
    const auto step = std::move(FSteps.front());
    FSteps.pop_front();
    FInHand += window;
    try {
        step(*window);
    } catch (const std::exception& error) {
        // Exceptions must not pass through Qt's event loop. If the window stays open, a later
        // glance gives it to the next step or dismisses it as unexpected.
        ADD_FAILURE() << error.what();
    }
    // A Look nested in the step finishes first, so the last entry is the one added above.
    FInHand.removeLast();
}

double StrongestContrast(const QImage& shown, const QRect& area, const QColor& background)
{
    // An area without pixels yields 0. QRect's right() and bottom() still belong to the area,
    // hence the "<=".
    double strongest = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            strongest = std::max(strongest, ContrastRatio(shown.pixelColor(x, y), background));
    return strongest;
}

} // namespace harbane::test
