/*
 * Adds a page whose buttons each open one of the program's dialogs with sample texts and report
 * the answer. Four functions make a group of buttons each, and the page puts the groups in two
 * rows. Each lambda opens its dialog when its button is clicked, not when the page is built.
 * Dialogs that answer with a number go through Numbered; the others turn their answer into text
 * themselves. Work drives the wait window from a plain loop on the same thread.
 */
#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXErrors.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXInputBox.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXPopMessageBox.h"
#include "common/ui/dialogs/VXWait.h"
#include "tests/gallery/Gallery.h"

#include <QThread>

namespace harbane::gallery {

namespace {

using enum TTaskDialogIcon;

/// A button for a dialog that answers with a number.
QPushButton* Numbered(TGallery& gallery, const QString& name, std::function<int()> open)
{
    // DialogButton expects a text, so the number is converted here and a click reports the name
    // and the number.
    return gallery.DialogButton(name, [open = std::move(open)] { return QString::number(open()); });
}

// The buttons keep these lambdas after the function has returned. That works because they capture
// nothing but `gallery`, which refers to the window itself; a local variable captured by reference
// would be gone by the first click.
QWidget* Messages(TGallery& gallery)
{
    const auto notice = [&] {
        return TaskMessage("Export Complete", "The export completed successfully.", "It was saved to People.xlsx.", {},
                           tiInformation, &gallery);
    };
    const auto refusal = [&] {
        // The details hold a tag and a line break, so the dialog shows what it makes of markup and
        // of a second line.
        return InfoMessage("Printer Error", "The name badges could not be printed.",
                           "Check that the label printer is switched on, then print again.",
                           "Printer: Lobby <b>Labels</b>\nState: stopped", &gallery);
    };
    const auto everything = [&] {
        // Fills all the text places at once, with three buttons of its own and an icon in the
        // footer, to show the dialog at its fullest.
        return TaskDialogButtons("Security", "This user has no rights yet.", "Would you like to grant some now?",
                                 "Rights decide which tiles a user can open.", "Rights can be changed at any time.",
                                 {"Grant All", "Choose", "Later"}, tiShield, TTaskDialogFooterIcon::tfiInformation,
                                 &gallery);
    };
    const auto warning = [&] {
        return MessageDialog("Password Error", "The passwords you have entered do not match.", {}, tiWarning,
                             TMessageButton::Cancel | TMessageButton::Retry, &gallery);
    };
    // The action does nothing but throw, which shows how RunAction presents an error to the user.
    // What RunAction returns is reported as a number.
    const auto failure = [&] { return RunAction(&gallery, [] { throw EError("The disk is full."); }); };
    return Group("Messages", Column{
                                 Numbered(gallery, "TaskMessage", notice),
                                 Numbered(gallery, "InfoMessage", refusal),
                                 Numbered(gallery, "TaskDialogButtons", everything),
                                 Numbered(gallery, "MessageDialog", warning),
                                 Numbered(gallery, "Failed action", failure),
                                 Stretch(),
                             });
}

QWidget* Questions(TGallery& gallery)
{
    const auto yesNo = [&] {
        return ConfirmYesNo("Delete Room", "Delete the room \"Toddlers\"?", "Its past check-ins are kept.", &gallery);
    };
    const auto threeWay = [&] {
        return ConfirmThreeWay("Save Changes", "Save the changes to Ann O'Neil?", {}, &gallery, "Save", "Don't Save",
                               "Cancel");
    };
    const auto checkOut = [] {
        // Takes no parent window, unlike the other questions, so the lambda has nothing to
        // capture.
        return ConfirmCheckOut("Confirm Check Out", "Check out 3 individuals?", "Compare the claim ticket first.");
    };
    const auto verify = [&] {
        // The answer has two parts, the button and the tick for not showing the message again.
        // Both are reported, which is why this one uses DialogButton and not Numbered.
        const auto answer = TaskDialogVerify("Rooms", "Rooms have a tile of their own now.", "Find it under Settings.",
                                             "OK", "Do not show this again", tiInformation, &gallery);
        return QString("%1 %2").arg(answer.Button).arg(answer.VerifyChecked);
    };
    const auto flat = [&] {
        // Comes from the application's style, not from the common dialogs, so it needs the style's
        // header.
        return checkin::AppStyle().ShowMetroMessage(&gallery, "Do you need more time?",
                                                    "Nobody has been checked in yet.", "Yes", "No");
    };
    return Group("Questions", Column{
                                  Numbered(gallery, "ConfirmYesNo", yesNo),
                                  Numbered(gallery, "ConfirmThreeWay", threeWay),
                                  Numbered(gallery, "ConfirmCheckOut", checkOut),
                                  gallery.DialogButton("TaskDialogVerify", verify),
                                  Numbered(gallery, "Flat message", flat),
                                  Stretch(),
                              });
}

QWidget* Inputs(TGallery& gallery)
{
    const auto typeYes = [&] {
        return InputTaskDialog("Unassign", "Unassign all pass codes?", "Type yes to confirm.", {}, &gallery);
    };
    // Without a value the answer is reported as "cancelled"; a text that was entered is reported
    // as it is.
    const auto line = [&] { return InputBox("New Room", "Name of the room:", {}, &gallery).value_or("cancelled"); };
    const auto option = [&] {
        // Starts with "Peanuts" and the option ticked. The result is tested before its fields are
        // read, as a cancelled dialog has none.
        const auto answer = InputBoxWithOption("Edit Allergy", "Allergy:", "Peanuts", "Active", true, &gallery, 20);
        return answer ? QString("%1 %2").arg(answer->Value).arg(answer->OptionChecked) : "cancelled";
    };
    return Group("Input", Column{
                              gallery.DialogButton("InputTaskDialog", typeYes),
                              gallery.DialogButton("InputBox", line),
                              gallery.DialogButton("InputBoxWithOption", option),
                              Stretch(),
                          });
}

/// Three seconds of work that never returns to the event loop.
QString Work(const TWaitOptions& options)
{
    // 300 steps with a pause of 10 milliseconds each make the three seconds; drawing the window
    // comes on top.
    constexpr int Steps = 300;
    TWaitSystem wait;
    wait.ShowWait(options);
    wait.SetProgressMax(Steps);
    // The window must be shown before this loop, which also stops when the window is closed. The
    // screenshots rely on that: once the picture is taken the window closes, and the work ends
    // early with "done" instead of running through all its steps.
    for (int step = 1; step <= Steps && wait.WaitDlg()->isVisible(); ++step) {
        // Asked before each step, so a cancel takes effect at the next step and is reported apart
        // from a closed window.
        if (wait.Cancelled())
            return "cancelled";
        // The caption and the first line are passed again unchanged at each step; the count is
        // what moves, as in "5 of 300".
        wait.UpdateWait(options.Caption, options.TextLine1, {}, QString("%1 of %2").arg(step).arg(Steps));
        wait.StepIt();
        QThread::msleep(10);
    }
    return "done";
}

QWidget* Others(TGallery& gallery)
{
    const auto steps = [&] {
        // The steps can be cancelled. The marquee below does not ask for that, though it runs
        // through the same counted loop.
        return Work({.TextLine1 = "Assigning pass codes...", .AllowCancel = true, .ParentForm = &gallery});
    };
    const auto marquee = [&] { return Work({.ParentForm = &gallery, .BarStyle = TWaitBarStyle::Marquee}); };
    const auto popup = [&] {
        // Looks up the button that opened it, by the object name it is given below, so the two
        // names must stay the same. The search is made on the click because the button does not
        // exist yet when the lambda is written.
        ShowPopMessage(gallery.findChild<QWidget*>("Popup panel"), TIconImageType::iconInfo, "Claim Ticket Options",
                       "A claim ticket is printed for the adult who checks a child in. It carries the same security "
                       "code as the child's name badge.");
        return "shown";
    };
    return Group("Waiting and help", Column{
                                         gallery.DialogButton("Wait with steps", steps),
                                         gallery.DialogButton("Wait with marquee", marquee),
                                         gallery.DialogButton("Popup panel", popup),
                                         Stretch(),
                                     });
}

// The order 10 puts this page before the button and card pages, which have 30 to 33.
const TPage Dialogs(10, "Dialogs", [](TGallery& gallery) {
    return Column{Row{Messages(gallery), Questions(gallery)}, Row{Inputs(gallery), Others(gallery)}, Stretch()};
});

} // namespace

} // namespace harbane::gallery
