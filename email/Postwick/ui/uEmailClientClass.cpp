#include "email/Postwick/ui/uEmailClientClass.h"

#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXApplication.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "email/Postwick/uProcessEmailDataFile.h"
#include "email/Postwick/ui/frmEmailEditor.h"
#include "email/accounts/ui/frmEmailSettingsList.h"

#include <QFileInfo>
#include <QtDebug>

namespace harbane::email {

TEmailClient::TEmailClient(TLoader& loader, const QStringList& arguments) : FLoader(loader)
{
    if (arguments.size() > 1 && QFileInfo(arguments[1]).isFile())
        FEmailMessageFile = arguments[1];
}

bool TEmailClient::InitClient()
{
    if (FEmailMessageFile.isEmpty() || !QFileInfo(FEmailMessageFile).isFile())
        return OpenEditor();
    try {
        ReadEmailDataFile(FEmailMessage, FEmailMessageFile);
    } catch (const EError& error) {
        LogException(error);
        InfoMessage(QObject::tr("Email Not Sent"), QObject::tr("The email request could not be read."), error.Message(),
                    {}, nullptr);
        return false;
    }
    return FEmailMessage.SendSilent == 1 ? SilentSend() : OpenEditor();
}

bool TEmailClient::SilentSend()
{
    TSMTPSettingsList& accounts = *FLoader.SMTPSettingsList;
    auto account = accounts.GetDefaultSettings();
    if (!account) {
        TaskMessage(QObject::tr("Default Email Account"),
                    QObject::tr("You have not setup or selected a default email account for sending emails."),
                    QObject::tr("The email account manager will now open. Please setup and/or select a default "
                                "email account."),
                    QObject::tr("OK"), TTaskDialogIcon::tiError, nullptr);
        RunAction(nullptr, [&] { ConfigureSettingsV2(accounts, *FLoader.SMTPClient, {}); });
        account = accounts.GetDefaultSettings();
    }
    if (!account) {
        TaskMessage(QObject::tr("Default Email Account"),
                    QObject::tr("You have not setup or selected a default email account for sending emails. This "
                                "message will not be sent."),
                    {}, QObject::tr("OK"), TTaskDialogIcon::tiError, nullptr);
        return false;
    }
    FLoader.SMTPClient->SetSMTPSettings(*account);
    return ReportSendResult(FEmailMessage.Send(*FLoader.SMTPClient), nullptr);
}

bool TEmailClient::OpenEditor()
{
    return ShowEmailEditor(FLoader, FEmailMessageFile.isEmpty() ? nullptr : &FEmailMessage);
}

bool ReportSendResult(const TSendResult& result, QWidget* owner)
{
    if (!result.Sent) {
        LogException(EError(result.Failure));
        InfoMessage(QObject::tr("Email Not Sent"), QObject::tr("The message could not be sent."), result.Failure, {},
                    owner);
        return false;
    }
    if (!result.Refused.isEmpty())
        MessageDialog(QObject::tr("Email"), QObject::tr("The message was sent, but these addresses were refused:"),
                      result.Refused.join('\n'), TTaskDialogIcon::tiWarning, TMessageButton::OK, owner);
    return true;
}

int RunPostwick(int argc, char** argv)
{
    try {
        TApplication application(argc, argv);
        TErrorSystem::Instance().ErrorLogEnabled = true;
        QApplication::setApplicationName("Postwick");

        TLoader loader;
        loader.PartialInit(MakerSettingsFolder());
        // Check-In's theme, which the user chose there.
        checkin::TAppStyle style;
        style.LoadCurrentAppTheme();
        bool done = false;
        RunAction(nullptr, [&] {
            TEmailClient client(loader, QCoreApplication::arguments());
            done = client.InitClient();
        });
        return done ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what();
        return EXIT_FAILURE;
    }
}

} // namespace harbane::email
