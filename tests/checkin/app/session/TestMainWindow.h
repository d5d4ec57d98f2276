#pragma once

#include "checkin/app/ui/ciLoader.h"
#include "checkin/app/ui/frmCheckInMain.h"
#include "database/Administrator.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {

/// DivazAr's real main window, on a station that knows a database with one administrator.
class TMainWindowTest : public TDatabaseTest
{
protected:
    static inline const QString Password = "Sunday#2024";

    TMainWindowTest()
    {
        AddAdministrator(Data, Password);
        Database.SaveAsStationDatabase();
    }

    /// Shows the window, which asks for the login that `User` has been told to give.
    void Start()
    {
        Window.show();
        QCoreApplication::sendPostedEvents();
    }

    static void EnterLogin(QWidget& form, const QString& name, const QString& password)
    {
        Type(form, "edemail", name);
        Type(form, "edPassword", password);
        Click(form, "btnLogin");
    }

    void WillLogIn(const QString& name = AdministratorUserID, const QString& password = Password)
    {
        User.AtNextWindow([=](QWidget& form) { EnterLogin(form, name, password); });
    }

    QStringList EnabledTiles() const
    {
        QStringList captions;
        for (const QAbstractButton* button : Window.findChildren<QAbstractButton*>()) {
            if (button->inherits("harbane::checkin::TTile") && button->isEnabled())
                captions += button->text();
        }
        captions.sort();
        return captions;
    }

    bool LoggedIn() { return Window.Session().LoggedIn(); }
    bool Ended() { return Window.Session().AppClosing(); }

    checkin::TLoader Loader;
    checkin::TFormCheckInMain Window{Loader};
    TUser User;
};

} // namespace harbane::test
