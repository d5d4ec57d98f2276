/*
 * Runs the conversion window: it connects a Check-In 1 file and a Harbane 8 database, lists the
 * mapped tables with their row counts and copies them. Connecting either side leads to
 * ShowConnectionState, which sets the lamps, refills the table list and offers to start once both
 * are there. StartMigration then locks the controls and calls Migrate, and MigrateTables reports
 * back through TableStarted, RowsCopied and TableDone. Those callbacks move the two bars and pump
 * the event loop so that the window repaints during the run. One window carries out one run at
 * most and closes after it.
 */
#include "tools/migrata/ui/frmConvert.h"

#include "common/system/VXErrors.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "tools/migrata/mgAccessSource.h"
#include "tools/migrata/mgHostedLogin.h"
#include "tools/migrata/mgSettings.h"
#include "tools/migrata/ui/frmCustomerLogin.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace harbane::migrata {
namespace {

// The values are the column indexes of FTables, so their order has to match the header labels set
// in the constructor.
enum TTableColumn { NameColumn, CountColumn, StatusColumn };

/// A file or database name that is also a button, as the old window's clickable labels were.
QPushButton* LinkButton(const QString& objectName)
{
    auto* button = Named<QPushButton>(objectName);
    button->setFlat(true);
    button->setStyleSheet("QPushButton { text-align: left; color: #0645ad; padding: 2px; }");
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The lamp starts unlit; ShowConnectionState lights it when its database is connected.
TVXLed* Lamp(const QString& objectName)
{
    auto* lamp = Named<TVXLed>(objectName);
    lamp->SetStyle(TLedStyle::Circle);
    lamp->SetColorOn(QColor(0, 255, 0));
    lamp->SetStatus(false);
    return lamp;
}

QString Paragraphs(const QString& first, const QString& second)
{
    return first + "\n\n" + second;
}

} // namespace

TFormRQCV::TFormRQCV(QWidget* parent)
    : QWidget(parent),
      FTarget(TConnectionPolicy{.AppType = TAppType::appHB}),
      FSourceLamp(Lamp("SourceLamp")),
      FSourceLabel(LinkButton("SourceFile")),
      FBrowse(Named<QPushButton>("Browse", tr("Browse for Check-In 1 Database..."))),
      FTargetLamp(Lamp("TargetLamp")),
      FTargetLabel(LinkButton("TargetDatabase")),
      FConnect(Named<QPushButton>("Connect", tr("Connect to Harbane 8 Database"))),
      FTables(Named<QTableWidget>("Tables", 0, 3)),
      FTableCount(Named<QLabel>("TableCount", tr("Table Count: "))),
      FTime(Named<QLabel>("Time")),
      FTableBar(Named<QProgressBar>("TableProgress")),
      FRowBar(Named<QProgressBar>("RowProgress")),
      FStart(Named<QPushButton>("StartMigration", tr("Start Database Migration")))
{
    setWindowTitle(tr("Convert Check-In 1 Database"));
    resize(560, 600);

    FTables->setHorizontalHeaderLabels({tr("Table Name"), tr("Record Count"), tr("Status")});
    FTables->setColumnWidth(NameColumn, 150);
    FTables->setColumnWidth(CountColumn, 130);
    FTables->horizontalHeader()->setStretchLastSection(true);
    FTables->verticalHeader()->hide();
    FTables->setShowGrid(true);
    FTables->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTables->setSelectionMode(QAbstractItemView::SingleSelection);
    FTables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTables->setAccessibleName(tr("Tables"));
    FSourceLamp->setAccessibleName(tr("Check-In 1 database connected"));
    FTargetLamp->setAccessibleName(tr("Harbane 8 database connected"));
    for (QProgressBar* bar : {FTableBar, FRowBar}) {
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    FTableBar->setAccessibleName(tr("Tables converted"));
    FRowBar->setAccessibleName(tr("Rows of the table converted"));
    // Nothing is connected yet; ShowConnectionState enables the button when both databases are
    // there.
    FStart->setEnabled(false);

    SetContent(this, Column{
                         Row{FSourceLamp, Grow(FSourceLabel), FBrowse},
                         Row{FTargetLamp, Grow(FTargetLabel), FConnect},
                         Grow(FTables),
                         Row{FTableCount, Stretch(), FTime},
                         FTableBar,
                         FRowBar,
                         Buttons{FStart},
                     });

    // Each name label shares its action with the button beside it, so a click on either does the
    // same.
    const auto browse = [this] { RunAction(this, [this] { BrowseForSource(); }); };
    const auto connect = [this] { RunAction(this, [this] { ConnectTarget(); }); };
    OnClick(FBrowse, browse);
    OnClick(FSourceLabel, browse);
    OnClick(FConnect, connect);
    OnClick(FTargetLabel, connect);
    OnClick(FStart, [this] { StartMigration(); });
}

TFormRQCV::~TFormRQCV() = default;

// A window can be shown more than once, for instance after it was hidden, but it is placed and
// connected on the first showing alone. The exchange sets the flag and returns its old value in
// one step.
void TFormRQCV::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(FShownOnce, true))
        return;
    // The top left corner goes to the screen's centre less half the window. On a free area of 1920
    // by 1040 that starts at 0, 0, a window of 560 by 600 lands at 959 - 279 = 680 and 519 - 299 =
    // 220.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // The zero timer puts the connecting off until the event loop runs again, so showEvent can
    // return before dialogs open on top of the window.
    QTimer::singleShot(0, this, [this] { RunAction(this, [this] { ConnectDatabases(); }); });
}

// Tries both sides without asking where they are. Without saved settings the target is left alone,
// and the state is shown in either case, so that the user is told what is missing.
void TFormRQCV::ConnectDatabases()
{
    ConnectSource(SavedSourceFile());
    TTOLMDBSettings settings;
    if (settings.LoadDBSettings(TargetSection))
        FTarget.StartDBConnection(settings, FPrompts);
    ShowConnectionState();
}

// Gives up the present source before it tries the new one, so a file that fails leaves no source
// at all rather than the old one. An empty name means that there is nothing to connect and is
// passed over without a message.
void TFormRQCV::ConnectSource(const QString& file)
{
    FSource.reset();
    FSourceFile.clear();
    if (file.isEmpty())
        return;
    try {
        FSource = std::make_unique<TAccessSource>(file);
        // The file may open and still be no usable source. The name is kept after this check has
        // passed, and an EError from either step drops the source again.
        CheckSource(*FSource);
        FSourceFile = file;
    } catch (const EError& error) {
        FSource.reset();
        InfoMessage(tr("Check-In 1 Database"), error.Message(), file, {}, this);
    }
}

// Cancelling the dialog or choosing a file with the wrong kind of name leaves the present source
// connected. Past those two checks ConnectSource replaces it.
void TFormRQCV::BrowseForSource()
{
    const auto file = OpenFileDialog(tr("Browse and select your Check-In 1 Database"),
                                     tr("Check-In 1 Database (*.rq1db)"), ProgramFolder(), this);
    if (!file)
        return;
    if (!IsVersion1FileName(*file)) {
        InfoMessage(tr("Check-In 1 Database"), NotAVersion1DatabaseMessage(), {}, {}, this);
        return;
    }
    ConnectSource(*file);
    // The file is remembered once it has been opened and checked, so a file that failed does not
    // become the one tried at the next start.
    if (FSource)
        SaveSourceFile(*file);
    ShowConnectionState();
}

// Tries the saved settings first and asks where the database is when they are missing or do not
// connect. The local branch builds new settings around the chosen file, while the cloud branch
// logs in and then loads the settings again.
void TFormRQCV::ConnectTarget()
{
    TTOLMDBSettings settings;
    if (settings.LoadDBSettings(TargetSection) && FTarget.StartDBConnection(settings, FPrompts)) {
        ShowConnectionState();
        return;
    }

    const int choice = TaskDialogTwoButtons(tr("Connect to Harbane 8 Database"),
                                            tr("Where is your Harbane 8 database?"), {}, tr("Local Database"),
                                            tr("Cloud Database"), TTaskDialogIcon::tiQuestion, this, FirstButton);
    if (choice == FirstButton) {
        // Whatever the failed attempt loaded is cleared first, so that no server values are mixed
        // with the local file.
        settings.ClearSettings();
        settings.RDBMS = false;
        settings.DBINISettingsSection = TargetSection;
        if (const auto file = FTarget.PromptForDB(FPrompts)) {
            settings.DBDatabase = *file;
            FTarget.StartDBConnection(settings, FPrompts);
        }
    } else if (choice == FirstButton + 1) {
        TConverterDialogs dialogs(this);
        // The settings are read again after the login, since the copy in hand dates from before
        // it.
        if (LoginToHostedTarget(dialogs) && settings.LoadDBSettings(TargetSection))
            FTarget.StartDBConnection(settings, FPrompts);
    } else {
        // The question was closed without a choice, so no message about missing databases follows.
        return;
    }
    ShowConnectionState();
}

// Brings the lamps, names, table list and start button in line with the two connections, then
// speaks to the user. With both connected it offers to start; otherwise it names what is missing,
// the source before the target, in two messages if both are.
void TFormRQCV::ShowConnectionState()
{
    const bool source = FSource != nullptr;
    const bool target = FTarget.Connected();
    FSourceLamp->SetStatus(source);
    FSourceLabel->setText(source ? QDir::toNativeSeparators(FSourceFile) : QString());
    FTargetLamp->SetStatus(target);
    const TTOLMDBSettings& settings = FTarget.Settings();
    FTargetLabel->setText(!target          ? QString()
                          : settings.RDBMS ? tr("%1 on %2").arg(settings.DBDatabase, settings.DBServer)
                                           : QDir::toNativeSeparators(settings.DBDatabase));
    // The list is filled before the question below, so the user can see the row counts while
    // deciding.
    FillTableList();
    FStart->setEnabled(source && target);

    // A yes starts the run from a timer, after this method and the action that called it have
    // returned. Start stays enabled after a no, so the run can still be started by hand.
    if (source && target) {
        if (ConfirmYesNo(tr("Databases Found"), {},
                         Paragraphs(tr("Your Check-In version 1 and Check-In version 2 databases have been found and "
                                       "were connected successfully."),
                                    tr("Do you want to start the database migration from Check-In Version 1 now?")),
                         this)
            == FirstButton)
            QTimer::singleShot(0, this, [this] { StartMigration(); });
        return;
    }
    if (!source) {
        InfoMessage(tr("Database NOT Found"), {},
                    Paragraphs(tr("Your Check-In version 1 was not found."),
                               tr("Before you can migrate the Check-In version 1 database you need to browse your "
                                  "computer or network to select the database to migrate from Check-In Version 1.")),
                    {}, this);
    }
    if (!target) {
        InfoMessage(tr("Database NOT Found"), {},
                    Paragraphs(tr("Your Harbane Version 8 database was not found."),
                               tr("Before you can migrate the Check-In version 1 database you need to browse your "
                                  "computer or network or choose your hosted Harbane database.")),
                    {}, this);
    }
}

// Works in two passes: the first creates the rows with empty counts, the second counts the rows of
// each table and marks it ready. The list stays empty unless both databases are connected.
void TFormRQCV::FillTableList()
{
    FTables->setRowCount(0);
    FTableCount->setText(tr("Table Count: "));
    if (!FSource || !FTarget.Connected())
        return;

    FTables->setRowCount(static_cast<int>(TableMap().size()));
    FTableCount->setText(tr("Table Count: ") + QString::number(TableMap().size()));
    for (int row = 0; row < TableMap().size(); ++row) {
        // Every table is converted, so the ticks are only shown.
        auto* name = new QTableWidgetItem(TableMap()[row].Source);
        // Without the user-checkable flag the tick is drawn but cannot be changed.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name->setCheckState(Qt::Checked);
        FTables->setItem(row, NameColumn, name);
        auto* count = new QTableWidgetItem;
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FTables->setItem(row, CountColumn, count);
        FTables->setItem(row, StatusColumn, new QTableWidgetItem);
    }
    for (int row = 0; row < TableMap().size(); ++row) {
        FTables->selectRow(row);
        SetStatus(row, tr("Opening"));
        QString count;
        // One table that cannot be counted must not stop the others from being listed, so the
        // error is caught inside the loop.
        try {
            count = QLocale().toString(FSource->RowCount(TableMap()[row].Source.toUpper()));
        } catch (const EError&) {
            // The count stays empty; the run will report what is wrong with the table.
        }
        FTables->item(row, CountColumn)->setText(count);
        SetStatus(row, tr("Ready"));
    }
    FTables->selectRow(0);
}

void TFormRQCV::SetStatus(int row, const QString& status)
{
    // A cell that was never filled has no item, and its status is then dropped.
    if (QTableWidgetItem* item = FTables->item(row, StatusColumn))
        item->setText(status);
}

// Reached from the button and from the timer that ShowConnectionState sets, so it checks again
// that both databases are there and that no run has begun.
void TFormRQCV::StartMigration()
{
    if (FStarted || !FSource || !FTarget.Connected())
        return;
    bool replace = true;
    // The flag turns false when the target already holds check-in data, and then the user has to
    // agree before that data is replaced.
    RunAction(this, [&] { replace = !TargetHasCheckInData(FTarget); });
    if (!replace
        && ConfirmYesNo(tr("Replace Check-In Data"), {},
                        tr("The check-in data already in this database will be replaced by the version 1 data. Do you "
                           "want to continue?"),
                        this)
               != FirstButton)
        return;

    // Set once the user can no longer back out, and not cleared again, because the window closes
    // after the run whether it succeeded or failed.
    FStarted = true;
    const QList<QWidget*> controls{FSourceLabel, FBrowse, FTargetLabel, FConnect, FStart};
    for (QWidget* control : controls)
        control->setEnabled(false);

    if (Migrate()) {
        MessageDialog(tr("Convert Check-In 1 Database"), tr("The Check-In 1 has been been converted successfully."), {},
                      TTaskDialogIcon::tiInformation, TMessageButton::OK, this);
        // The source is a file in any case; the target is added when it is a file too, as a server
        // database has no local path.
        QStringList databases{FSourceFile};
        if (!FTarget.RDBMS())
            databases.append(FTarget.Settings().DBDatabase);
        DeleteTempFolder(ProgramFolder(), databases);
    } else {
        InfoMessage(tr("Convert Check-In 1 Database"), tr("The Check-In 1 database conversion failed."), {}, {}, this);
    }
    // The converter has done its work once it has run.
    close();
}

// Turns the outcome of the copying into true or false: an exception derived from std::exception is
// shown here with its class and text and does not reach StartMigration. The final time is shown
// either way.
bool TFormRQCV::Migrate()
{
    FClock.start();
    // RowsCopied reads this timer, so it has to run before the first table starts.
    FSincePump.start();
    FTableBar->setMaximum(static_cast<int>(TableMap().size()));
    FTableBar->setValue(0);
    FRowBar->setValue(0);
    ShowTime();
    try {
        MigrateTables(*FSource, FTarget, this);
        ShowTime();
        return true;
    } catch (const std::exception& error) {
        ShowTime();
        InfoMessage(tr("Convert Check-In 1 Database"), ClassNameOf(error), QString::fromUtf8(error.what()), {}, this);
        return false;
    }
}

void TFormRQCV::TableStarted(int index, qint64 rowCount)
{
    FTables->selectRow(index);
    SetStatus(index, tr("In Progress"));
    FRowBar->setValue(0);
    // A range from 0 to 0 would make the bar show a busy animation. With at least 1, an empty
    // table gets the range 0 to 1 and TableDone fills it.
    FRowBar->setMaximum(static_cast<int>(std::max<qint64>(rowCount, 1)));
    Pump();
}

void TFormRQCV::RowsCopied(qint64 done)
{
    // QProgressBar ignores a value above its maximum, so the number is capped: with a maximum of 1
    // and 3 rows done, the bar is set to 1.
    FRowBar->setValue(static_cast<int>(std::min<qint64>(done, FRowBar->maximum())));
    // Repainting for each report would slow the copying, so at least 100 ms pass between two
    // repaints within a table.
    if (FSincePump.elapsed() >= 100)
        Pump();
}

void TFormRQCV::TableDone(int index)
{
    SetStatus(index, tr("Done"));
    FRowBar->setValue(FRowBar->maximum());
    // The index counts from 0, so after the last of twelve tables 11 + 1 = 12 fills the bar.
    FTableBar->setValue(index + 1);
    Pump();
}

void TFormRQCV::ShowTime()
{
    // The clock is not valid until Migrate starts it, and the time then counts as 0.
    FTime->setText(tr("Time: %1").arg(ElapsedText(FClock.isValid() ? FClock.elapsed() : 0)));
}

/// The window repaints while the one transaction runs, but takes no input.
void TFormRQCV::Pump()
{
    ShowTime();
    // Counting starts again at each pump, so one made at a table's start or end also delays the
    // next one from RowsCopied.
    FSincePump.restart();
    // Input is held back rather than thrown away and can arrive after the run, which is one more
    // reason for the disabled controls and FStarted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace harbane::migrata
