/*
 * Builds the options window and carries its edits from the pages to the station's file. The pages
 * are created on the one FOptions, and their change signals enable Save. Both ways out, Save and
 * Cancel, pass through SaveOptions or SettleChanges, which can keep the user in the window; Leave
 * then turns FSaved into the modal result. Room management runs through the same question before
 * it opens its own window.
 */
#include "checkin/app/options/ui/frmSystemOptions.h"

#include "checkin/app/options/ui/ciBadgePage.h"
#include "checkin/app/options/ui/ciHardwarePage.h"
#include "checkin/app/options/ui/ciKioskPage.h"
#include "checkin/app/options/ui/ciMiscellaneousPage.h"
#include "checkin/app/options/ui/ciSelfCheckInPage.h"
#include "checkin/app/options/ui/ciSideButton.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXPanel.h"
#include "common/ui/theme/VXSkin.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace harbane::checkin {
namespace {

using enum TOptionsPageIndex;

// An organization name from the database only fills an empty field, and only in memory: it reaches
// the file when the user saves something.
TStationOptions LoadOptions(const QString& fileName, TVXData& data)
{
    TStationOptions options = TStationOptions::Load(fileName);
    if (options.ChurchName.isEmpty() && data.Connected())
        options.ChurchName = ReadOrganizationName(data);
    return options;
}

} // namespace

// The order of the members matters here: FServices takes over the argument, so the file name and
// the data are read from FServices and not from the emptied parameter.
TFormSystemOptions::TFormSystemOptions(QWidget* owner, TOptionsServices services)
    : TCheckInBaseForm(owner),
      FServices(std::move(services)),
      FFileName(FServices.Config.CIUserPrefINI),
      FOptions(LoadOptions(FFileName, FServices.Data)),
      FStoredPassword(FOptions.KioskPassword),
      FPages(new QStackedWidget),
      FTitleIcon(new QLabel),
      FTitle(Named<QLabel>("pageTitle")),
      FSave(Named<QPushButton>("save", tr("Save"))),
      FCancel(Named<QPushButton>("cancel", tr("Cancel")))
{
    setWindowTitle(tr("Harbane Check-In Options"));
    SetDefaultSize({1000, 700});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    QFont font = FTitle->font();
    font.setPointSize(16);
    FTitle->setFont(font);
    QWidget* sideColumn = CreatePages();
    const TLayoutItem content = Column{
        Row{FTitleIcon, Grow(FTitle)}.Spacing(0).Margins({20, 14, 20, 6}),
        Grow(FPages),
        Buttons{FSave, FCancel}.Spacing(8).Margins({20, 8, 20, 14}),
    };
    SetContent(Row{sideColumn, Grow(content)}.Spacing(0).Margins(0));

    OnClick(FSave, [this] {
        if (SaveOptions())
            Leave();
    });
    OnClick(FCancel, [this] {
        if (SettleChanges())
            Leave();
    });
    // The lists are filled before the flag is cleared, so a change reported while the window is
    // being built does not enable Save. Choosing the page comes last because it needs the tabs
    // that CreatePages registered.
    FBadgePage->LoadLists();
    SetOptionsChanged(false);
    DoSetPageTab(Kiosk);
}

QWidget* TFormSystemOptions::CreatePages()
{
    FKioskPage = new TKioskPage(FOptions);
    FBadgePage = new TBadgePage(FOptions, FServices.Data, FServices.Config.UserID);
    auto* hardware = new THardwarePage(FOptions, FServices.FindFingerprintReader);
    auto* selfCheckIn = new TSelfCheckInPage(FOptions);
    const TLayoutItem buttons = Column{
        AddPage(Kiosk, "display", tr("  Kiosk Settings"), FKioskPage),
        AddPage(Hardware, "printer", tr("  Hardware Options"), hardware),
        AddPage(SelfCheckIn, "upc-scan", tr("  Self Check-In Setup"), selfCheckIn),
        RoomManagementButton(),
        AddPage(NameBadge, "person-badge", tr("  Name Badge Options"), FBadgePage),
        AddPage(Miscellaneous, "sliders", tr("  Miscellaneous Options"), new TMiscellaneousPage(FOptions)),
        Stretch(),
    };
    auto* column = new TVXPanel;
    harbane::SetContent(column, buttons.Spacing(4).Margins(10));
    column->SetColor(BlendColors(palette().color(QPalette::Window), palette().color(QPalette::WindowText), 6));

    // The connection is made before the first scan, so that the self check-in page hears its
    // result too.
    connect(hardware, &THardwarePage::ReadersScanned, selfCheckIn, &TSelfCheckInPage::OfferFingerprints);
    hardware->ScanFingerprintReaders();
    return column;
}

// Puts the page into a scroll area and registers it under its index. The tab keeps the scroll area
// and not the page, because that is the widget the stack holds and DoSetPageTab has to hand back
// to it.
QAbstractButton* TFormSystemOptions::AddPage(TOptionsPageIndex index, const QString& icon, const QString& caption,
                                             TOptionsPage* page)
{
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    FPages->addWidget(scroller);
    connect(page, &TOptionsPage::OptionsChanged, this, [this] { SetOptionsChanged(true); });

    auto* button = new TSideButton(Icon(icon), caption);
    button->setCheckable(true);
    OnClick(button, [this, index] { DoSetPageTab(index); });
    FTabs[index] = {button, scroller};
    return button;
}

// This button sits among the tabs but is neither checkable nor in FTabs, so it is never marked as
// the current page.
QAbstractButton* TFormSystemOptions::RoomManagementButton()
{
    auto* button = Named<TSideButton>("roomManagement", Icon("door-open"), tr("  Room Management"));
    // An empty function counts as false, so the click handler cannot run without something to
    // call.
    button->setEnabled(FServices.MayManageRooms && FServices.ShowRoomManagement);
    if (IsRoomManagementButtonHidden(FFileName))
        button->hide();
    OnClick(button, [this, button] { ManageRooms(button); });
    return button;
}

void TFormSystemOptions::DoSetPageTab(TOptionsPageIndex index)
{
    // An unknown index yields a default TTab with a null Page. For example, 4 lies between
    // Miscellaneous and NameBadge but belongs to no page, so the window stays as it was.
    const TTab chosen = FTabs.value(index);
    if (!chosen.Page)
        return;
    // A click on the current page's button has just unchecked it, as checkable buttons toggle;
    // this loop checks it again along with clearing the others.
    for (const TTab& tab : std::as_const(FTabs))
        tab.Button->setChecked(tab.Page == chosen.Page);
    chosen.Button->setFocus();
    FPages->setCurrentWidget(chosen.Page);
    FTitleIcon->setPixmap(chosen.Button->icon().pixmap(26));
    FTitle->setText(chosen.Button->text());
}

void TFormSystemOptions::keyPressEvent(QKeyEvent* event)
{
    // Unlike the frame's button, Escape is easily pressed once too often.
    if (event->matches(QKeySequence::Cancel))
        FCancel->click();
    else
        TCheckInBaseForm::keyPressEvent(event);
}

// The flag and the Save button change together only here, so Save is enabled exactly while there
// is something to settle.
void TFormSystemOptions::SetOptionsChanged(bool changed)
{
    FOptionsChanged = changed;
    FSave->setEnabled(changed);
}

// Checks first and writes only when nothing is wrong. False means that the file could not be
// written or the options were refused, and the callers then keep the window open.
bool TFormSystemOptions::SaveOptions()
{
    // The repeated password is not part of FOptions, so it comes from the page. FStoredPassword is
    // the password as last loaded or saved, not as edited.
    const auto fault = CheckOptions(FOptions, FKioskPage->RepeatedPassword(), FStoredPassword);
    if (fault == TOptionsFault::NoSelfCheckInMethod) {
        InfoMessage(
            tr("Check-In Methods"),
            tr("You do not have any self check-in methods selected, you cannot user use Self Check-in at this kiosk."),
            {}, {}, this);
        return false;
    }
    // What is left is treated as a password fault, so the kiosk page is brought to the front
    // before it shows the refusal.
    if (fault) {
        DoSetPageTab(Kiosk);
        FKioskPage->RefusePassword(*fault);
        return false;
    }

    if (!TryWritingFile([this] { FOptions.Save(FFileName); }))
        return false;
    // Reached only after a successful write; a failed one leaves the flag set, so the user can try
    // again. FSaved is not reset later: after saving on the way to room management and dismissing
    // its notice, Cancel still closes with mrOk.
    FSaved = true;
    FStoredPassword = FOptions.KioskPassword;
    SetOptionsChanged(false);
    return true;
}

bool TFormSystemOptions::TryWritingFile(const std::function<void()>& write)
{
    return RunAction(this, write, [this](const std::exception& error) {
        InfoMessage(tr("Error Processing Data"), tr("The options could not be saved."), error.what(), {}, this);
    });
}

// The first button returns whatever SaveOptions returns, so a refused password also keeps the user
// here. mrCancel stays; any other answer leaves. Declining to save does not undo the edits:
// FOptions and the changed flag remain as they are.
bool TFormSystemOptions::SettleChanges()
{
    if (!FOptionsChanged)
        return true;
    const int answer =
        ConfirmYesNo(tr("Save Options"), tr("Do you want to save the changes you have made to the Check-In options?"),
                     {}, this, tr("Yes, save the changes"), tr("No, do not save"));
    return answer == FirstButton ? SaveOptions() : answer != mrCancel;
}

void TFormSystemOptions::Leave()
{
    done(FSaved ? mrOk : mrCancel);
}

// Unsaved options are settled first, since this path ends by closing the window. If the notice is
// dismissed without OK, the window stays open, with the edits that the user declined to save.
void TFormSystemOptions::ManageRooms(QAbstractButton* button)
{
    if (!SettleChanges())
        return;

    const TTaskAnswer answer = TaskDialogVerify(
        tr("Room Management Changes"),
        tr("The room management is no longer part of the Check In system options as new features have been added."),
        tr("The new way to access room management is from the main screen when clicking the 'Room Management tile'."),
        tr("OK"), tr("No longer show the room management button in system options."), TTaskDialogIcon::tiInformation,
        this);
    if (answer.Button != FirstButton)
        return;
    // This choice is written at once and apart from the options. If writing fails, the button
    // stays visible and room management opens all the same.
    if (answer.VerifyChecked && TryWritingFile([this] { HideRoomManagementButton(FFileName); }))
        button->hide();

    // The window is the owner here, so it closes only after the call has returned.
    FServices.ShowRoomManagement(this);
    Leave();
}

// The constructor has already chosen the kiosk page, so that is what shows if the given page is
// unknown.
bool ShowSystemOptions(QWidget* owner, const TOptionsServices& services, TOptionsPageIndex page)
{
    TFormSystemOptions window(owner, services);
    window.DoSetPageTab(page);
    window.ShowModal();
    return window.Saved();
}

} // namespace harbane::checkin
