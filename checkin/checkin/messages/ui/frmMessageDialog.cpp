/*
 * Lets staff type a subject and a text in a modal form, and passes both to the message system once
 * the form ends with mrOk. The form sends nothing itself: ShowSendMessage reads its fields after
 * ShowModal has returned, while the form is still in scope. ShowSendFailure needs just the
 * address, which is what the SendFailed signal carries.
 */
#include "checkin/checkin/messages/ui/frmMessageDialog.h"

#include "checkin/checkin/messages/ciMessageSystem.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/frame/ui/ciListView.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::checkin {
namespace {

// A Q_OBJECT class declared in a .cpp file needs its moc output included there, hence the last
// line of the file.
class TFormMessageDialog : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormMessageDialog(const QString& email, QWidget* owner);

    QString Subject() const { return FSubject->text(); }
    QString Message() const { return FMessage->toPlainText(); }

private:
    // Both fields exist before the constructor's body runs, which then places them in the layout.
    QLineEdit* FSubject = Named<QLineEdit>("subject");
    QPlainTextEdit* FMessage = Named<QPlainTextEdit>("message");
};

TFormMessageDialog::TFormMessageDialog(const QString& email, QWidget* owner) : TCheckInBaseForm(owner)
{
    setWindowTitle(tr("Send Message"));
    SetDefaultSize({520, 380});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    QLabel* title = PlainLabel(tr("Enter the message."));
    title->setFont(Bold(title->font()));
    QLabel* to = PlainLabel(tr("To: %1").arg(email));
    // The address may be several joined by "; ", too long for one line.
    to->setWordWrap(true);
    // Unlike the subject, this field has no label beside it, so assistive tools need the name.
    FMessage->setAccessibleName(tr("Message"));
    // Tab moves on to the next control instead of typing a tab into the text.
    FMessage->setTabChangesFocus(true);
    auto* send = new QPushButton(Icon("send"), tr("Send"));

    SetContent(Column{title, to, FormRows{{tr("Subject"), FSubject}}, Grow(FMessage), Buttons{send}});
    // Ends ShowModal with mrOk, the one result on which ShowSendMessage sends.
    OnClick(send, [this] { done(mrOk); });
}

} // namespace

void ShowSendMessage(TCheckInMessageSystem& messages, const QString& email, QWidget* owner)
{
    if (TFormMessageDialog form(email, owner); form.ShowModal() == mrOk)
        messages.SendWebMessage(TWebMessageKind::Email, email, form.Subject(), form.Message());
}

void ShowSendFailure(const QString& email)
{
    // No owner is given: the request ends in the background, when the window that started it may
    // be closed.
    InfoMessage(QObject::tr("Send Message"), QObject::tr("The message to %1 could not be sent.").arg(email), {}, {},
                nullptr);
}

} // namespace harbane::checkin

#include "frmMessageDialog.moc"
