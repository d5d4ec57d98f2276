/*
 * Lets the user choose a database, tries it and shows the outcome, working on a connection and
 * settings that belong to the caller. TestConnection is the centre: it drops the old connection,
 * then connects if the settings are loaded or asks for a database if they are not.
 * UpdateConnectionDisplay passes the resulting state to the lamp, the text and the signal. A local
 * file is written into the settings here, while a hosted database is chosen through an outside
 * call and read back by LoadDatabaseSettings. ShowDatabaseSettings wraps the form in a modal
 * window.
 */
#include "common/ui/database/frmDatabaseInformation.h"

#include "common/bindings/ciRemoteDBInterface.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXForm.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace harbane {

// The connection, settings and prompts are kept by reference, so they must outlive the form.
// Nothing is loaded or connected until LoadDatabaseSettings is called.
TFormDBInformation::TFormDBInformation(TVXData& data, TTOLMDBSettings& settings, TConnectionPrompts& prompts,
                                       THostedChoice hostedChoice)
    : FData(data),
      FSettings(settings),
      FPrompts(prompts),
      FHostedChoice(hostedChoice),
      FLocal(Named<QRadioButton>("rbDBLocal", tr("Local Database"))),
      FRemote(Named<QRadioButton>("rbDBRemote", tr("Cloud Database"))),
      FPanels(new QStackedWidget),
      FFile(Named<QLineEdit>("edDB")),
      FHostedName(PlainLabel(tr("Database:"))),
      FLamp(Named<TVXLed>("ledRQDB")),
      FState(PlainLabel())
{
    auto* browse = Named<QPushButton>("btnRQDBBrowse", Icon("folder2-open"), tr("Browse..."));
    auto* choose = Named<QPushButton>("btnRQEnterSettings", Icon("cloud"), tr("Choose Cloud Database..."));
    auto* cloudSettings = Named<QPushButton>("btnCloudSettings", Icon("gear"), tr("Cloud Settings"));
    auto* test = Named<QPushButton>("btnTestDBConn", Icon("plug"), tr("Test Connection"));

    FLocal->setChecked(true);
    FFile->setReadOnly(true);
    FLamp->SetStyle(TLedStyle::Circle);
    FPanels->addWidget(FormRows{{tr("Database File Path"), Row{Grow(FFile), browse}}}.AsWidget());
    FPanels->addWidget(Row{Grow(FHostedName), choose, cloudSettings}.AsWidget());
    FPanels->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    SetContent(this,
               Column{
                   tr("Changes to the database settings are saved immediately."),
                   Space(4),
                   Row{FLocal, Space(16), FRemote, Stretch()},
                   FPanels,
                   Row{test, Space(8), Align(FLamp, Qt::AlignVCenter), Grow(FState)},
                   Stretch(),
               }
                   .Margins(0));

    OnSignal(FRemote, &QRadioButton::toggled, this, [this](bool remote) {
        // The bool serves as page index: 0 is the file page and 1 the hosted one, so the panels
        // must be added in that order.
        FPanels->setCurrentIndex(remote);
        ResetConnectionDisplay();
        FSettings.ClearSettings();
    });
    OnClick(browse, [this] { BrowseDatabaseFile(); });
    OnClick(test, [this] { TestConnection(); });
    for (QPushButton* button : {choose, cloudSettings}) {
        OnClick(button, [this] { ChooseDatabase(); });
        // Checked once, while the form is built; a later installation shows only in a new form.
        if (!IsCloudlinkInstalled()) {
            button->setEnabled(false);
            button->setToolTip(tr("Cloudlink is not installed."));
        }
    }
    FLamp->SetStatus(false);
}

// True means only that settings were found. The result of the test is dropped here, so ask
// DatabaseConnectionValid whether the database opened.
bool TFormDBInformation::LoadDatabaseSettings()
{
    FSettings.LoadDBSettings(HB8DatabaseSection);
    SelectDatabaseType();
    if (!FSettings.Loaded()) {
        ResetConnectionDisplay();
        return false;
    }
    ShowDatabaseName();
    TestConnection();
    return true;
}

bool TFormDBInformation::TestConnection()
{
    ResetConnectionDisplay();
    if (FSettings.Loaded()) {
        FData.StartDBConnection(FSettings, FPrompts);
        // The user may have been asked for another file. Whether or not that worked, the next test is of it.
        ShowDatabaseName();
    } else {
        // ChooseDatabase comes back to TestConnection once settings are loaded, so the nested call
        // does the connecting and the line below merely reads its outcome. If the settings are
        // still not loaded after the choice, the recursion ends there.
        ChooseDatabase();
    }
    return UpdateConnectionDisplay();
}

QString TFormDBInformation::GetDatabaseName() const
{
    return FRemote->isChecked() ? FHostedName->text() : FFile->text();
}

void TFormDBInformation::SelectDatabaseType()
{
    // Without the blocker, checking a button would run the toggled handler, which disconnects and
    // clears the very settings being shown. As the handler stays silent, the page has to be
    // switched here.
    const QSignalBlocker notTheUsersChoice(FRemote);
    (FSettings.RDBMS ? FRemote : FLocal)->setChecked(true);
    FPanels->setCurrentIndex(FSettings.RDBMS);
}

void TFormDBInformation::ShowDatabaseName()
{
    // Only the field of the current kind is written. The file's path therefore survives a switch
    // to the cloud and back, and ChooseDatabase can take it up again.
    if (FSettings.RDBMS)
        FHostedName->setText(tr("Database: %1").arg(FSettings.DBDatabase));
    else
        FFile->setText(FSettings.DBDatabase);
}

void TFormDBInformation::ResetConnectionDisplay()
{
    // This closes the program's shared connection, not just the form's view of it.
    FData.Disconnect();
    UpdateConnectionDisplay();
    // Connecting may take a while, during which nothing is painted.
    repaint();
}

bool TFormDBInformation::UpdateConnectionDisplay()
{
    FDatabaseConnectionValid = FData.Connected();
    FLamp->SetStatus(FDatabaseConnectionValid);
    FState->setText(FDatabaseConnectionValid ? tr("Database Connected") : tr("Database Not Connected"));
    SetInk(FState, FDatabaseConnectionValid ? TInk::Green : TInk::Red);
    // Emitted on each refresh, changed or not. One test emits for the reset and again for the
    // outcome, so listeners must cope with repeats.
    emit ConnectionStateChanged(FDatabaseConnectionValid);
    return FDatabaseConnectionValid;
}

void TFormDBInformation::BrowseDatabaseFile()
{
    // The connection goes before the dialog opens, so cancelling leaves the form disconnected and
    // the settings as they were. A chosen file is saved but not tried; that is left to
    // ChooseDatabase or the test button.
    ResetConnectionDisplay();
    if (!FFile->text().isEmpty())
        FData.PreviousDBFilePath = FFile->text();
    if (const auto fileName = FData.PromptForDB(FPrompts)) {
        UseLocalFile(*fileName);
        FSettings.SaveDBSettings(HB8DatabaseSection);
    }
}

void TFormDBInformation::ChooseDatabase()
{
    if (FRemote->isChecked()) {
        if (FHostedChoice == THostedChoice::Login)
            CallShowClientLogin(HB8AppCode);
        else
            CallShowClientDatabases(HB8AppCode);
        // Reads back the settings after the outside call, and tests them if there are any.
        LoadDatabaseSettings();
        return;
    }

    // A path already shown is used again without a dialog as long as its file exists. If the file
    // is gone, the path is not taken up.
    if (FFile->text().isEmpty())
        BrowseDatabaseFile();
    else if (QFileInfo::exists(FFile->text()))
        UseLocalFile(FFile->text());
    if (FSettings.Loaded())
        TestConnection();
}

void TFormDBInformation::UseLocalFile(const QString& fileName)
{
    FSettings.RDBMS = false;
    FSettings.DBDatabase = fileName;
    ShowDatabaseName();
}

bool ShowDatabaseSettings(QWidget* owner, TVXData& data, TTOLMDBSettings& settings, TConnectionPrompts& prompts)
{
    TVXForm window(OwnerOrActiveWindow(owner));
    window.setWindowTitle(TFormDBInformation::tr("Database Settings"));
    window.SetDefaultSize({809, 217});

    auto* form = new TFormDBInformation(data, settings, prompts);
    auto* ok = Named<QPushButton>("btnOK", TFormDBInformation::tr("OK"));
    window.SetContent(Column{Grow(form), Buttons{ok}});
    ok->setDefault(true);

    // Loading waits until the window is visible, because it tests the connection, which can take a
    // while and may put questions to the user.
    OnSignal(&window, &TVXForm::FirstShown, form, [form] { form->LoadDatabaseSettings(); });
    OnClick(ok, [&] {
        // Asks the connection itself at the moment of the click. Without one the window stays open
        // after the message.
        if (data.Connected())
            return window.accept();
        TaskMessage(window.windowTitle(),
                    TFormDBInformation::tr("The database settings are not valid.\n\nYou must choose valid Harbane "
                                           "databases settings before you can use Check-In."),
                    {}, {}, TTaskDialogIcon::tiInformation, &window);
    });
    return window.ShowModal() == mrOk;
}

} // namespace harbane
