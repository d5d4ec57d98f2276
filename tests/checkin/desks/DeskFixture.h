/*
 * Starts kiosk modes for the Lobby station under a bare main window and drives the open desk
 * through typed scans, clicks and its prompt label. The answer to the events dialog is prepared in
 * the constructor, before a derived fixture starts its mode. The error handler lives in a shared
 * instance and captures this fixture, so the destructor must remove it.
 */
#pragma once

#include "checkin/checkin/kiosk/ciKioskImages.h"
#include "checkin/checkin/kiosk/ui/ciCheckInModes.h"
#include "checkin/frame/security/ciRights.h"
#include "common/ui/dialogs/VXWait.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/ui/TestWindows.h"

#include <QDialog>

namespace harbane::test {

/// The lobby station as a desk that serves the nursery. A database error that no desk answers logs the user out.
class TDeskTest : public TCheckInTest
{
protected:
    TDeskTest()
    {
        TActionGuard::Instance().DatabaseErrorHandler = [this](const EDatabaseError&) { emit Lobby.Hub.Logout(); };
        User.AtNextWindow([](QWidget& events) {
            Click(events, "EventButton1");
            Click(events, "btnOK");
        });
    }

    ~TDeskTest() override { TActionGuard::Instance().DatabaseErrorHandler = nullptr; }

    // Needs a started mode, as the pointer is not checked.
    QDialog& Desk() const { return *MainWindow.findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly); }
    void Scan(const QString& indID) { TypeKeys(Desk(), "*I" + indID + '\n'); }
    QString Prompt() const { return Find<QLabel>(Desk(), "lbPrompt").text(); }
    // The dialog must still exist, even if hidden, after its mode ends.
    bool ModeEnded() const
    {
        return !Desk().isVisible()
               && Lobby.Config.CheckScreenInTypes == checkin::TCheckScreenInTypes::CHECKINSCREEN_INACTIVE;
    }

    checkin::TRights Rights = checkin::TRights::From(checkin::TRightsStrings(true));
    checkin::TKioskImageSystem Backgrounds{Lobby.Data};
    TWaitSystem Wait;
    QWidget MainWindow;
    checkin::TCheckInModes Modes{{Lobby.Engine, Lobby.Scanner, Lobby.Lists, Backgrounds, Rights, Wait, {}}, MainWindow};
    TUser User;
};

} // namespace harbane::test
