/*
 * Turns many kinds of message into one description, a TTaskDialogContent, and shows it through
 * ShowTaskDialog, the one place where a dialog is built and run. The form with one button calls
 * the one with two, and that the one with three, leaving the captions they lack empty. The
 * confirmations and standard messages fill in icons, captions and defaults on top of these.
 * Routines with a check box return the whole answer, while the plain ones pass on only the
 * button's number.
 */
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QGuiApplication>

namespace harbane {

int TaskMessage(const QString& title, const QString& instruction, const QString& content, const QString& buttonCaption,
                TTaskDialogIcon icon, QWidget* owner)
{
    // No "OK" is filled in here: an empty `buttonCaption` travels on as it is, and the dialog
    // receives three empty captions.
    return TaskDialogTwoButtons(title, instruction, content, buttonCaption, {}, icon, owner, FirstButton);
}

int TaskDialogTwoButtons(const QString& title, const QString& instruction, const QString& content,
                         const QString& button1, const QString& button2, TTaskDialogIcon icon, QWidget* owner,
                         int defaultButton)
{
    return TaskDialogThreeButtons(title, instruction, content, button1, button2, {}, icon, owner, defaultButton);
}

int TaskDialogThreeButtons(const QString& title, const QString& instruction, const QString& content,
                           const QString& button1, const QString& button2, const QString& button3, TTaskDialogIcon icon,
                           QWidget* owner, int defaultButton)
{
    // Designated initializers must follow the order in which TTaskDialogContent declares its
    // fields. Fields that are not named keep their default values.
    const TTaskDialogContent dialog{
        .Title = title,
        .Instruction = instruction,
        .Content = content,
        .Icon = icon,
        .Buttons = {button1, button2, button3},
        .DefaultButton = defaultButton,
    };
    return ShowTaskDialog(dialog, owner).Button;
}

int TaskDialogButtons(const QString& title, const QString& instruction, const QString& content,
                      const QString& detailsText, const QString& footer, const QStringList& captions,
                      TTaskDialogIcon icon, TTaskDialogFooterIcon footerIcon, QWidget* owner)
{
    // The caller cannot choose the default button, so the order of `captions` decides which answer
    // it is.
    const TTaskDialogContent dialog{
        .Title = title,
        .Instruction = instruction,
        .Content = content,
        .Icon = icon,
        .Buttons = captions,
        .DefaultButton = SecondButton,
        .DetailsText = detailsText,
        .Footer = footer,
        .FooterIcon = footerIcon,
    };
    return ShowTaskDialog(dialog, owner).Button;
}

TTaskAnswer ShowTaskDialog(const TTaskDialogContent& content, QWidget* owner)
{
    // The dialog lives until this function returns, so its check box and text can still be read
    // after it has closed. They must be read after ShowModal, or they would show the starting
    // state. They are filled in even when the user backed out, so callers should look at Button
    // first.
    TTaskDialog dialog(content, owner);
    const int button = dialog.ShowModal();
    return {button, dialog.VerifyChecked(), dialog.InputText()};
}

TTaskAnswer TaskDialogVerify(const QString& title, const QString& instruction, const QString& content,
                             const QString& buttonCaption, const QString& verifyText, TTaskDialogIcon icon,
                             QWidget* owner)
{
    return TaskDialogVerifyTwoButtons(title, instruction, content, buttonCaption, {}, verifyText, icon, owner,
                                      FirstButton);
}

TTaskAnswer TaskDialogVerifyTwoButtons(const QString& title, const QString& instruction, const QString& content,
                                       const QString& button1, const QString& button2, const QString& verifyText,
                                       TTaskDialogIcon icon, QWidget* owner, int defaultButton)
{
    const TTaskDialogContent dialog{
        .Title = title,
        .Instruction = instruction,
        .Content = content,
        .Icon = icon,
        .Buttons = {button1, button2},
        .DefaultButton = defaultButton,
        .VerifyText = verifyText,
    };
    return ShowTaskDialog(dialog, owner);
}

TTaskAnswer TaskInputDialog(const QString& title, const QString& instruction, const QString& content,
                            const QString& inputText, const QString& button1, const QString& button2,
                            const QString& button3, TTaskDialogIcon icon, QWidget* owner)
{
    // With the captions "Save" and "Cancel" the default is "Cancel", so the action itself belongs
    // in `button1`.
    const TTaskDialogContent dialog{
        .Title = title,
        .Instruction = instruction,
        .Content = content,
        .Icon = icon,
        .Buttons = {button1, button2, button3},
        .DefaultButton = SecondButton,
        .InputText = inputText,
    };
    return ShowTaskDialog(dialog, owner);
}

void ShowPlainMessage(const QString& text, QWidget* owner)
{
    // Icon and button are left to the defaults of TTaskDialogContent, and the answer is dropped.
    ShowTaskDialog({.Title = QGuiApplication::applicationDisplayName(), .Content = text}, owner);
}

QStringList ButtonFlagsToCaptions(TMessageButtons buttons)
{
    using enum TMessageButton;
    // The table's order decides the order of the captions, whatever order the caller combined the
    // flags in: No | Yes gives "Yes", "No". It is built anew on each call, so the captions follow
    // the translation in use.
    const std::pair<TMessageButton, QString> all[] = {
        {OK, TTaskDialog::tr("OK")},         {Yes, TTaskDialog::tr("Yes")},     {No, TTaskDialog::tr("No")},
        {Cancel, TTaskDialog::tr("Cancel")}, {Retry, TTaskDialog::tr("Retry")}, {Close, TTaskDialog::tr("Close")},
    };
    QStringList captions;
    for (const auto& [button, caption] : all) {
        if (buttons.testFlag(button))
            captions.append(caption);
    }
    return captions;
}

int MessageDialog(const QString& title, const QString& instruction, const QString& content, TTaskDialogIcon icon,
                  TMessageButtons buttons, QWidget* owner)
{
    // The number returned counts the buttons shown and is not the flag's value. With OK | Cancel,
    // Cancel is the second button although its flag is 8; adding Yes would make it the third and
    // move the default to Yes.
    return TaskDialogButtons(title, instruction, content, {}, {}, ButtonFlagsToCaptions(buttons), icon,
                             TTaskDialogFooterIcon::tfiBlank, owner);
}

int InfoMessage(const QString& title, const QString& instruction, const QString& content, const QString& details,
                QWidget* owner)
{
    return TaskDialogButtons(title, instruction, content, details, {}, {TTaskDialog::tr("OK")},
                             TTaskDialogIcon::tiError, TTaskDialogFooterIcon::tfiBlank, owner);
}

int ConfirmYesNo(const QString& title, const QString& instruction, const QString& content, QWidget* owner,
                 const QString& yesCaption, const QString& noCaption)
{
    // Empty captions are replaced before the call, because an empty one would add no button and
    // the question would lose an answer. The empty third caption leaves two buttons.
    return ConfirmThreeWay(title, instruction, content, owner,
                           yesCaption.isEmpty() ? TTaskDialog::tr("Yes") : yesCaption,
                           noCaption.isEmpty() ? TTaskDialog::tr("No") : noCaption, {});
}

int ConfirmThreeWay(const QString& title, const QString& instruction, const QString& content, QWidget* owner,
                    const QString& button1, const QString& button2, const QString& button3)
{
    // Captions go through untouched; unlike in ConfirmYesNo, nothing stands in for an empty one.
    return TaskDialogThreeButtons(title, instruction, content, button1, button2, button3, TTaskDialogIcon::tiQuestion,
                                  owner, SecondButton);
}

int ConfirmCheckOut(const QString& title, const QString& instruction, const QString& content)
{
    // DefaultButton is not set, so the default comes from TTaskDialogContent, and changing it
    // there would change this question too. The order of the captions matters, since callers know
    // the answers by number.
    const TTaskDialogContent dialog{
        .Title = title,
        .Instruction = instruction,
        .Content = content,
        .Icon = TTaskDialogIcon::tiQuestion,
        .Buttons = {TTaskDialog::tr("Continue and Check Out"), TTaskDialog::tr("Cancel Check Out")},
        .CommandLinks = true,
    };
    return ShowTaskDialog(dialog, nullptr).Button;
}

QString InputTaskDialog(const QString& title, const QString& instruction, const QString& content,
                        const QString& defaultText, QWidget* owner)
{
    // With CommonButtons instead of captions the answer is compared with mrOk, not with
    // FirstButton. The prefilled "No" means that pressing OK without typing does not return a
    // "yes".
    const TTaskDialogContent dialog{
        .Title = title,
        .Instruction = instruction,
        .Content = content,
        .Icon = TTaskDialogIcon::tiQuestion,
        .CommonButtons = true,
        .InputText = defaultText.isEmpty() ? TTaskDialog::tr("No") : defaultText,
    };
    const TTaskAnswer answer = ShowTaskDialog(dialog, owner);
    // "CANCEL" is a fixed marker that is not translated, so callers can compare with it literally.
    // It covers closing the dialog from its frame as well, and a user who types the same word and
    // presses OK gets the same result.
    return answer.Button == mrOk ? answer.InputText : "CANCEL";
}

} // namespace harbane
