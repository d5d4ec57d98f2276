/*
 * Shows a modal window with three text boxes and gives back their values, trimmed, when the user
 * connects. Text gets into the boxes from the values given at the start, by typing, or from one
 * encoded text on the clipboard, and a change in a box works out anew whether Connect is enabled.
 * Key presses and context menus of the boxes go through the window's event filter first, which is
 * how a paste into one box can fill all three. Connect checks the boxes again before the window
 * closes with mrOk.
 */
#include "cloud/ui/frmCustomerLogin.h"

#include "common/settings/VXInstallation.h"
#include "common/system/VXShell.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace harbane::cloud {
namespace {

QLineEdit* Box(const QString& objectName, const QString& hint)
{
    auto* box = Named<QLineEdit>(objectName);
    box->setPlaceholderText(hint);
    box->setMinimumWidth(320);
    return box;
}

/// The page on which customers find their account again; empty while the web site is not set.
QString AccountRetrievalPage()
{
    // Several slashes at the end are all dropped, so that the page is joined on with exactly one.
    // A setting of slashes alone therefore counts as not set.
    QString site = InstallationSetting("CLOUD", "ACCOUNT_SITE").trimmed();
    while (site.endsWith('/'))
        site.chop(1);
    return site.isEmpty() ? QString() : site + "/licensing/hblostcloud.php";
}

} // namespace

TFormCustomerLogin::TFormCustomerLogin(const TCustomerCredentials& shown, QWidget* owner)
    : TVXForm(owner),
      FCustomer(Box("edCustomerName", tr("Enter your Customer Name"))),
      FUser(Box("edUserName", tr("Enter your Cloud Account Email"))),
      FKey(Box("edPassword", tr("Enter your Hosted Cloud License Key"))),
      FConnect(Named<QPushButton>("btnConnect", tr("Connect")))
{
    auto* paste = Named<QPushButton>("btnPaste", Icon("clipboard"), QString());
    paste->setToolTip(tr("Paste the customer information"));
    paste->setAccessibleName(paste->toolTip());
    // Tab goes from box to box; Ctrl+V in any of them does what the button does.
    paste->setFocusPolicy(Qt::ClickFocus);
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    auto* link = Named<QLabel>("lnkRetrieval");
    const QString page = AccountRetrievalPage();
    link->setText(QString("<a href=\"#\">%1</a>").arg(tr("Cloud Account Retrieval").toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setVisible(!page.isEmpty());

    FCustomer->setText(shown.CustomerName);
    FUser->setText(shown.Username);
    FKey->setText(shown.Password);
    FKey->setEchoMode(QLineEdit::Password);
    for (QLineEdit* box : {FCustomer, FUser, FKey}) {
        box->installEventFilter(this);
        OnSignal(box, &QLineEdit::textChanged, this, [this] { UpdateConnect(); });
    }

    setWindowTitle(tr("Customer Login"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetContent(Column{
        PlainLabel(tr("Enter your customer account information to connect to your Harbane cloud database.")),
        Space(8),
        FormRows{
            {tr("Customer Name:"), Row{Grow(FCustomer), paste}.Margins(0)},
            {tr("Cloud Account Email:"), FUser},
            {tr("Hosted Cloud License Key:"), FKey},
        },
        Space(8),
        Row{link, Stretch(), FConnect, cancel}.Margins(0),
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FConnect->setDefault(true);
    // The boxes were filled before their signals were connected, so the button's first state has
    // to be worked out here.
    UpdateConnect();

    // The result is ignored: without encoded credentials on the clipboard the button changes
    // nothing.
    OnClick(paste, [this] { PasteCredentials(); });
    OnClick(FConnect, [this] { Connect(); });
    OnClick(cancel, [this] { done(mrCancel); });
    // The link's own target is just "#". The page is captured by value, because the handler
    // outlives this constructor.
    OnSignal(link, &QLabel::linkActivated, this, [page] { OpenURL(page); });
}

TCustomerCredentials TFormCustomerLogin::Credentials() const
{
    // Blanks are dropped from the result alone; the boxes go on showing them.
    return {FCustomer->text().trimmed(), FUser->text().trimmed(), FKey->text().trimmed()};
}

bool TFormCustomerLogin::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // True ends the key press here. False lets it go on to the box, which then pastes the
    // clipboard as ordinary text.
    if (box && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return PasteCredentials();
    if (box && event->type() == QEvent::ContextMenu) {
        // The box's own menu, whose Paste also tries the credentials first.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        if (auto* pasteAction = menu->findChild<QAction*>("edit-paste")) {
            // The box's own paste must not stay connected, or ordinary text would go in twice:
            // once by it and once by the fallback below.
            pasteAction->disconnect();
            connect(pasteAction, &QAction::triggered, box, [this, box] {
                if (!PasteCredentials())
                    box->paste();
            });
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return TVXForm::eventFilter(watched, event);
}

bool TFormCustomerLogin::PasteCredentials()
{
    const auto credentials = ReadEncodedCredentials(QApplication::clipboard()->text());
    if (!credentials)
        return false;
    // Kept apart from the boxes, so that later typing does not change it.
    FPasted = *credentials;
    FCustomer->setText(credentials->CustomerName);
    FUser->setText(credentials->Username);
    FKey->setText(credentials->Password);
    return true;
}

void TFormCustomerLogin::UpdateConnect()
{
    // Blanks count as text here. A box holding one space enables the button, and
    // CustomerInformationComplete, which trims, turns it down afterwards.
    FConnect->setEnabled(!FCustomer->text().isEmpty() && !FUser->text().isEmpty() && !FKey->text().isEmpty());
}

void TFormCustomerLogin::Connect()
{
    if (CustomerInformationComplete({FCustomer, FUser, FKey}, this))
        done(mrOk);
}

bool CustomerInformationComplete(const QList<QLineEdit*>& boxes, QWidget* owner)
{
    for (QLineEdit* box : boxes) {
        // The first blank box ends the check, so three empty boxes give one message, and the
        // cursor goes to the first of them.
        if (box->text().trimmed().isEmpty()) {
            TaskMessage(TFormCustomerLogin::tr("Information Incompelte"),
                        TFormCustomerLogin::tr("You must enter your customer information to connect."), {}, {},
                        TTaskDialogIcon::tiError, owner);
            box->setFocus();
            return false;
        }
    }
    return true;
}

std::optional<TCustomerCredentials> ShowCustomerLogin(const TCustomerCredentials& shown, QWidget* owner)
{
    TFormCustomerLogin form(shown, owner);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    // The boxes still hold their texts after the window has closed, as the form lives until this
    // function returns.
    return form.Credentials();
}

} // namespace harbane::cloud
