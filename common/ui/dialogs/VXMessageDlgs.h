#pragma once

#include "common/ui/dialogs/VXTaskDialog.h"

namespace harbane {

// Modal messages. Each returns the number of the button pressed, counted from FirstButton; an empty caption adds
// no button. A message that is closed from its frame returns mrCancel, so act only on the number that you asked
// for. The owner may be null.

/// One button, "OK" when the caption is empty.
int TaskMessage(const QString& title, const QString& instruction, const QString& content, const QString& buttonCaption,
                TTaskDialogIcon icon, QWidget* owner);

int TaskDialogTwoButtons(const QString& title, const QString& instruction, const QString& content,
                         const QString& button1, const QString& button2, TTaskDialogIcon icon, QWidget* owner,
                         int defaultButton);

int TaskDialogThreeButtons(const QString& title, const QString& instruction, const QString& content,
                           const QString& button1, const QString& button2, const QString& button3, TTaskDialogIcon icon,
                           QWidget* owner, int defaultButton);

/// Any number of buttons, of which the second is the default, with details to unfold and a footer.
int TaskDialogButtons(const QString& title, const QString& instruction, const QString& content,
                      const QString& detailsText, const QString& footer, const QStringList& captions,
                      TTaskDialogIcon icon, TTaskDialogFooterIcon footerIcon, QWidget* owner);

/// The button, and the state of the check box or edit field whichever button it was.
struct TTaskAnswer
{
    int Button = mrCancel;
    bool VerifyChecked = false;
    QString InputText;
};

/// For a combination that no routine here offers.
TTaskAnswer ShowTaskDialog(const TTaskDialogContent& content, QWidget* owner);

TTaskAnswer TaskDialogVerify(const QString& title, const QString& instruction, const QString& content,
                             const QString& buttonCaption, const QString& verifyText, TTaskDialogIcon icon,
                             QWidget* owner);

TTaskAnswer TaskDialogVerifyTwoButtons(const QString& title, const QString& instruction, const QString& content,
                                       const QString& button1, const QString& button2, const QString& verifyText,
                                       TTaskDialogIcon icon, QWidget* owner, int defaultButton);

/// With an edit field. The second button is the default.
TTaskAnswer TaskInputDialog(const QString& title, const QString& instruction, const QString& content,
                            const QString& inputText, const QString& button1, const QString& button2,
                            const QString& button3, TTaskDialogIcon icon, QWidget* owner);

/// Just a text and "OK", under the program's name.
void ShowPlainMessage(const QString& text, QWidget* owner = nullptr);

enum class TMessageButton { OK = 1, Yes = 2, No = 4, Cancel = 8, Retry = 16, Close = 32 };
Q_DECLARE_FLAGS(TMessageButtons, TMessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMessageButtons)

/// In the order of the enumeration.
QStringList ButtonFlagsToCaptions(TMessageButtons buttons);

/// Standard buttons, numbered in the order of the enumeration. The second is the default.
int MessageDialog(const QString& title, const QString& instruction, const QString& content, TTaskDialogIcon icon,
                  TMessageButtons buttons, QWidget* owner);

/// The everyday message for errors, refusals and notices: the error icon and "OK".
int InfoMessage(const QString& title, const QString& instruction, const QString& content, const QString& details,
                QWidget* owner);

/// FirstButton is yes; no is the default. Empty captions read "Yes" and "No".
[[nodiscard]] int ConfirmYesNo(const QString& title, const QString& instruction, const QString& content, QWidget* owner,
                               const QString& yesCaption = {}, const QString& noCaption = {});

/// The second button is the default.
[[nodiscard]] int ConfirmThreeWay(const QString& title, const QString& instruction, const QString& content,
                                  QWidget* owner, const QString& button1, const QString& button2,
                                  const QString& button3);

/// FirstButton, the default, goes on with the check-out.
[[nodiscard]] int ConfirmCheckOut(const QString& title, const QString& instruction, const QString& content);

/// Has the user type "yes" before something is destroyed. Returns the text, or "CANCEL" unless OK was pressed.
/// An empty default text reads "No".
[[nodiscard]] QString InputTaskDialog(const QString& title, const QString& instruction, const QString& content,
                                      const QString& defaultText, QWidget* owner);

} // namespace harbane
