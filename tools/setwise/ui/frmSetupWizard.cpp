/*
 * Leads the user through four pages: database, users, authorisation with printers, and review.
 * GoTo changes pages through EnterPage, which fills the new page before showing it, and
 * UpdateButtons decides after each change which buttons can be used. The controls hold the state:
 * CheckedUsers and Choices read them afresh for the review and for saving. The database form is
 * added when the window is first shown, and until it reports a valid connection the user cannot go
 * on. Finish passes the choices to SaveWizardSettings and closes the wizard if that succeeds.
 */
#include "tools/setwise/ui/frmSetupWizard.h"

#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciListView.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/database/frmDatabaseInformation.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeWidget>

namespace harbane::setwise {
namespace {

// The titles are kept untranslated, marked for the translation tools, because this list is built
// before a translator can be installed; EnterPage translates them when it shows them. Their order
// is that of the pages.
const QStringList PageTitles{QT_TRANSLATE_NOOP("TFormSetupWizard", "Database Settings"),
                             QT_TRANSLATE_NOOP("TFormSetupWizard", "Harbane Users"),
                             QT_TRANSLATE_NOOP("TFormSetupWizard", "Authorize Individuals and Configure Hardware"),
                             QT_TRANSLATE_NOOP("TFormSetupWizard", "Review Settings")};

// These are column indexes of the user list and follow the order of the headings given in the
// constructor.
enum TUserColumn { TagColumn, UserIDColumn, UserNameColumn, EmailColumn };

QCheckBox* Box(const QString& name, const QString& caption, bool checked)
{
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(checked);
    return box;
}

// The width is set by a fixed 24 characters and not by the longest entry, so a long printer name
// does not widen the window.
QComboBox* PrinterBox(const QString& name)
{
    auto* box = Named<QComboBox>(name);
    box->setMinimumContentsLength(24);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

} // namespace

// The controls are created in the initialiser list and placed on their pages in the body, so the
// page makers can count on them being there.
TFormSetupWizard::TFormSetupWizard()
    : FTitle(PlainLabel()),
      FPageText(PlainLabel()),
      FPages(Named<QStackedWidget>("wizPages")),
      FUsers(checkin::NewListView("lvUsers", {tr("Tag"), tr("User ID"), tr("Username"), tr("Email")})),
      FHeadsAndSpouses(Box("cbAuthHeads", tr("Auto-Authorize Head of Household and Spouse"), true)),
      FByAge(Box("cbAuthAge", tr("Auto-Authorize Individuals over the age of: "), true)),
      FAge(Named<QLineEdit>("edAge", "17")),
      FUsePrinters(Box("cbUsePrinters", tr("Use Printers at this Station"), false)),
      FEnablePrinter1(Box("cbEnablePrinter1", tr("Enable Printer #1 (Label Printer)"), false)),
      FEnablePrinter2(Box("cbEnablePrinter2", tr("Enable Printer #2 (Claim Ticket Printer)"), false)),
      FPrinter1(PrinterBox("cbPrinter1")),
      FPrinter2(PrinterBox("cbPrinter2")),
      FReview(Named<QTextBrowser>("htmlReview")),
      FBack(Named<QPushButton>("btnBack", tr("< Back"))),
      FNext(Named<QPushButton>("btnNext", tr("Next >"))),
      FFinish(Named<QPushButton>("btnFinish", tr("Finish"))),
      FCancel(Named<QPushButton>("btnCancel", tr("Cancel")))
{
    setObjectName("TFormSetupWizard");
    setWindowTitle(tr("Harbane Duvir Iv Ududi Reruza"));
    setMinimumSize(600, 400);
    SetDefaultSize({760, 560});
    SetFormSizeINI(CheckInSettingsFolder() + "rq2forms.ini");
    SetSaveFormSize(true);

    QFont titleFont = FTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(12);
    FTitle->setFont(titleFont);
    FPageText->setWordWrap(true);

    // This page is kept in a member because EmbedDatabaseForm adds the database form to it later.
    FDatabasePage = MakeDatabasePage();
    // Pages are added in the order of TPage, because CurrentPage turns the stack's index straight
    // into a page and EnterPage does the reverse.
    for (QWidget* page : {FDatabasePage, MakeUsersPage(), MakeAuthorizationPage(), MakeReviewPage()})
        FPages->addWidget(page);

    SetContent(Column{
        FTitle,
        FPageText,
        Space(8),
        Grow(FPages),
        Buttons{FBack, FNext, FFinish, FCancel},
    });
    FNext->setDefault(true);

    // One step back or forward may lead outside the pages; GoTo ignores such a step.
    OnClick(FBack, [this] { GoTo(TPage(CurrentPage() - 1)); });
    OnClick(FNext, [this] { GoTo(TPage(CurrentPage() + 1)); });
    OnClick(FFinish, [this] { Finish(); });
    OnClick(FCancel, [this] { reject(); });
    SetCloseQuery([this] { return ConfirmCloseWizard(); });
    // The database form connects while it loads, which is only worth waiting for once the window can be seen.
    OnSignal(this, &TVXForm::FirstShown, this, [this] { EmbedDatabaseForm(); });

    // The database form does not exist yet, so Next starts out disabled.
    EnterPage(DatabasePage);
}

// The page gets an empty layout now, to which EmbedDatabaseForm later adds its form.
QWidget* TFormSetupWizard::MakeDatabasePage()
{
    auto* page = Named<QWidget>("pageDatabase");
    harbane::SetContent(page, Column{}.Margins(0));
    return page;
}

QWidget* TFormSetupWizard::MakeUsersPage()
{
    FUsers->header()->resizeSection(TagColumn, 50);
    FUsers->header()->resizeSection(UserIDColumn, 125);
    FUsers->header()->resizeSection(UserNameColumn, 200);
    FUsers->header()->resizeSection(EmailColumn, 200);

    auto* tagAll = Named<QPushButton>("btnTagAll", tr("Tag All"));
    auto* untagAll = Named<QPushButton>("btnUntagAll", tr("Untag All"));
    auto* reverse = Named<QPushButton>("btnReverse", tr("Reverse"));
    OnClick(tagAll, [this] { SetUserTicks([](bool) { return true; }); });
    OnClick(untagAll, [this] { SetUserTicks([](bool) { return false; }); });
    OnClick(reverse, [this] { SetUserTicks([](bool ticked) { return !ticked; }); });
    // A tick changed by hand can be the first or the last one, so Next is worked out again after
    // each change.
    OnSignal(FUsers, &QTreeWidget::itemChanged, this, [this] { UpdateButtons(); });
    // A double click anywhere on the row turns its tick over, and itemChanged then updates the
    // buttons.
    OnSignal(FUsers, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) {
        item->setCheckState(TagColumn, item->checkState(TagColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    auto* page = Named<QWidget>("pageUsers");
    harbane::SetContent(page, Column{Grow(FUsers), Row{tagAll, untagAll, reverse, Stretch()}}.Margins(0));
    return page;
}

QWidget* TFormSetupWizard::MakeAuthorizationPage()
{
    FAge->setMaxLength(2);
    // Two digits from 0 to 99 can be typed. The box can still be left empty, which NextAllowed
    // deals with.
    FAge->setValidator(new QIntValidator(0, 99, FAge));
    FAge->setAccessibleName(tr("Age"));
    FAge->setMaximumWidth(FAge->fontMetrics().horizontalAdvance("000") + 24);
    FPrinter1->setAccessibleName(tr("Label Printer"));
    FPrinter2->setAccessibleName(tr("Claim Ticket Printer"));
    // The two printer boxes line up.
    const int boxWidth = std::max(FEnablePrinter1->sizeHint().width(), FEnablePrinter2->sizeHint().width());
    for (QCheckBox* box : {FEnablePrinter1, FEnablePrinter2})
        box->setMinimumWidth(boxWidth);

    // The printer rows sit in one widget, so UpdateButtons can show or hide them together.
    FPrinterPanel =
        Column{
            Row{FEnablePrinter1, Grow(FPrinter1)},
            Row{FEnablePrinter2, Grow(FPrinter2)},
            checkin::WrappedLabel(tr("If only 1 Zebra or Godex printer is used both name badges and claim tickets will "
                                     "print to that printer.")),
        }
            .Margins(0)
            .AsWidget();

    // What is typed or ticked here decides which controls are enabled and whether Next is allowed,
    // so each of these signals leads to UpdateButtons.
    OnSignal(FByAge, &QCheckBox::toggled, this, [this] { UpdateButtons(); });
    OnSignal(FAge, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    for (QCheckBox* box : {FUsePrinters, FEnablePrinter1, FEnablePrinter2})
        OnSignal(box, &QCheckBox::toggled, this, [this] { UpdateButtons(); });

    auto* page = Named<QWidget>("pageAuthorization");
    harbane::SetContent(page,
                        Column{
                            Group(tr(" Authorization "),
                                  Column{
                                      FHeadsAndSpouses,
                                      Row{FByAge, FAge, Stretch()},
                                      checkin::WrappedLabel(tr("The automatic authorization will link each matching "
                                                               "person with the members of their family. Additional "
                                                               "authorization can be done from within Check In.")),
                                  }),
                            Group(tr(" Label Printer Setup "), Column{FUsePrinters, FPrinterPanel}),
                            Stretch(),
                        }
                            .Margins(0));
    return page;
}

QWidget* TFormSetupWizard::MakeReviewPage()
{
    // A click on a link must not make the browser leave the review text.
    FReview->setOpenLinks(false);
    auto* page = Named<QWidget>("pageReview");
    harbane::SetContent(page, Column{Grow(FReview)}.Margins(0));
    return page;
}

// Runs when the window is first shown. The form works on the wizard's own FData and FSettings, so
// the connection made in it is the one that the user list and Finish use later.
void TFormSetupWizard::EmbedDatabaseForm()
{
    FDatabaseForm = new TFormDBInformation(FData, FSettings, FPrompts, TFormDBInformation::THostedChoice::DatabaseList);
    FDatabasePage->layout()->addWidget(FDatabaseForm);
    FDatabaseForm->show();
    // Connected before the settings are loaded, so that a change of state during loading is
    // noticed.
    OnSignal(FDatabaseForm, &TFormDBInformation::ConnectionStateChanged, this, [this] { UpdateButtons(); });
    FDatabaseForm->LoadDatabaseSettings();
    // Loading may have made the connection valid, so Next is checked again and the focus is moved
    // into the form that has just appeared.
    UpdateButtons();
    FocusPage();
}

// Leaves the focus alone when Next is enabled and something other than Cancel has it. Otherwise it
// goes to the first control on the page that is enabled, not hidden and reachable with Tab; if
// there is none, it stays where it is.
void TFormSetupWizard::FocusPage()
{
    // Without this the focus can rest on Cancel, which Enter would press, while Next is not yet allowed.
    if (FNext->isEnabled() && !FCancel->hasFocus() && focusWidget())
        return;
    QWidget* page = FPages->currentWidget();
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // Visibility is asked relative to the page, because the constructor gets here before the
        // window is shown, when nothing is visible on screen yet.
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(page)) {
            control->setFocus();
            return;
        }
    }
}

TFormSetupWizard::TPage TFormSetupWizard::CurrentPage() const
{
    return TPage(FPages->currentIndex());
}

// Entering a page can fail, for instance when the users cannot be read, so it runs as an action.
void TFormSetupWizard::GoTo(TPage page)
{
    if (page < DatabasePage || page > ReviewPage)
        return;
    RunAction(this, [&] { EnterPage(page); });
}

// Fills the page before switching to it, so an exception while filling leaves the user on the page
// they came from. The lists are filled again at every entry, as the database or the printers may
// have changed in the meantime.
void TFormSetupWizard::EnterPage(TPage page)
{
    if (page == UsersPage)
        FillUserList();
    else if (page == AuthorizationPage)
        FillPrinterBoxes();
    else if (page == ReviewPage)
        FReview->setHtml(
            ReviewHtml(FDatabaseForm ? FDatabaseForm->GetDatabaseName() : QString(), CheckedUsers(), Choices()));

    // The texts stand in page order, because the page number is the index. The list is static but
    // built at the first call, when the wizard already exists, so tr can be used directly.
    static const QStringList texts{
        tr("Complete the database settings to connect Check In to your database."),
        tr("Choose the users from Harbane that you want to use in Check In.") + '\n'
            + tr("Once users are added to Check In, user security for those users will be managed from within Check "
                 "In."),
        tr("You can choose to auto-authorize certain individuals for every family member and ") + '\n'
            + tr("choose what printers you want to use with Check In."),
        tr("Review your settings before you click Finish."),
    };
    FPages->setCurrentIndex(page);
    FTitle->setText(tr(PageTitles[page].toUtf8()));
    FPageText->setText(texts[page]);
    // Has to follow the switch, because the buttons depend on the current page, and so does
    // FocusPage, which searches that page.
    UpdateButtons();
    FocusPage();
}

// States what each page needs before the user may go on: a valid connection, at least one ticked
// user, or an age if authorising by age is ticked. The review page is the last, so there Next is
// not allowed.
bool TFormSetupWizard::NextAllowed() const
{
    switch (CurrentPage()) {
    case DatabasePage:
        return FDatabaseForm && FDatabaseForm->DatabaseConnectionValid();
    case UsersPage:
        return !CheckedUsers().isEmpty();
    case AuthorizationPage:
        // With the box ticked and the age empty this is false; with "0" typed, or with the box not
        // ticked, it is true.
        return !FByAge->isChecked() || !FAge->text().isEmpty();
    case ReviewPage:
        return false;
    }
    return false;
}

// Brings everything that depends on other controls up to date, and can be called at any time
// because it works from the present state alone.
void TFormSetupWizard::UpdateButtons()
{
    FAge->setEnabled(FByAge->isChecked());
    // The panel counts as hidden while its page is not the current one. Its own hiding therefore
    // first happens when the authorization page is entered with the printers box not ticked.
    if (FPrinterPanel->isVisibleTo(this) != FUsePrinters->isChecked()) {
        FPrinterPanel->setVisible(FUsePrinters->isChecked());
        // The printer rows need room of their own, also in a window that was made as small as it may be.
        layout()->activate();
        QSize needed = layout()->totalMinimumSize();
        // Wrapped notes take more lines in a narrow window.
        if (layout()->hasHeightForWidth())
            needed.setHeight(std::max(needed.height(), layout()->totalHeightForWidth(width())));
        // The larger value counts in each direction. If the layout needs 640 by 380, the minimum
        // becomes 640 by 400, and a window of 620 by 450 grows to 640 by 450. Hiding the panel
        // lowers the minimum again but does not shrink the window.
        setMinimumSize(QSize(600, 400).expandedTo(needed));
        resize(size().expandedTo(minimumSize()));
    }
    FPrinter1->setEnabled(FEnablePrinter1->isChecked());
    FPrinter2->setEnabled(FEnablePrinter2->isChecked());

    const TPage page = CurrentPage();
    // Finish takes the place of Next on the review page, so one of the two is shown at a time and
    // is the default button.
    QPushButton* forward = page == ReviewPage ? FFinish : FNext;
    QPushButton* hidden = page == ReviewPage ? FNext : FFinish;
    FBack->setEnabled(page != DatabasePage);
    FNext->setEnabled(NextAllowed());
    forward->setVisible(true);
    forward->setDefault(true);
    // Otherwise the focus would pass from the button that goes to Cancel, which Enter would then press.
    if (hidden->hasFocus())
        forward->setFocus();
    hidden->setVisible(false);
}

// Reads the users again and carries the ticks over by user id. The old ticks have to be collected
// before the list is cleared.
void TFormSetupWizard::FillUserList()
{
    // Coming back after another database was chosen keeps the ticks of the users who are still there.
    QHash<QString, bool> ticks;
    for (int row = 0; row < FUsers->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = FUsers->topLevelItem(row);
        ticks.insert(item->text(UserIDColumn), item->checkState(TagColumn) == Qt::Checked);
    }

    // Adding and ticking rows would emit itemChanged and update the buttons for a half-filled
    // list; EnterPage updates them once afterwards.
    const QSignalBlocker filling(FUsers);
    FUsers->clear();
    for (const TWizardUser& user : LoadWizardUsers(FData)) {
        auto* item = new QTreeWidgetItem(FUsers, {QString(), user.UserID, user.UserName, user.Email});
        // A user who was not in the old list counts as ticked, so at the first visit everyone is.
        // If "ANN" was unticked and "BOB" is new, ANN stays unticked and BOB gets a tick.
        item->setCheckState(TagColumn, ticks.value(user.UserID, true) ? Qt::Checked : Qt::Unchecked);
    }
}

// Asks the given rule for the new tick of each row, passing it the present one, which is what lets
// Reverse share this code with Tag All and Untag All.
void TFormSetupWizard::SetUserTicks(const std::function<bool(bool ticked)>& tick)
{
    {
        // With signals blocked the buttons are updated once after the loop and not for each
        // changed row. The inner block ends before that, so the list sends signals again by then.
        const QSignalBlocker ticking(FUsers);
        for (int row = 0; row < FUsers->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = FUsers->topLevelItem(row);
            item->setCheckState(TagColumn,
                                tick(item->checkState(TagColumn) == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
        }
    }
    UpdateButtons();
}

// The ticks in the list are the only record of who was chosen, so NextAllowed, the review and
// Choices all ask here.
QList<TWizardUser> TFormSetupWizard::CheckedUsers() const
{
    QList<TWizardUser> users;
    for (int row = 0; row < FUsers->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = FUsers->topLevelItem(row);
        if (item->checkState(TagColumn) == Qt::Checked)
            users.append({item->text(UserIDColumn), item->text(UserNameColumn), item->text(EmailColumn)});
    }
    return users;
}

// Lists the installed printers again and keeps the earlier choice by name, since a position could
// mean another printer by now.
void TFormSetupWizard::FillPrinterBoxes()
{
    const QStringList printers = InstalledPrinters(false);
    for (QComboBox* box : {FPrinter1, FPrinter2}) {
        const QString chosen = box->currentText();
        box->clear();
        box->addItems(printers);
        // Adding entries to an empty box selects the first one, so the index is set in any case.
        // When nothing was chosen or the printer is gone, indexOf gives -1, the box shows no entry
        // and SavedPrinter yields an empty name.
        box->setCurrentIndex(printers.indexOf(chosen));
    }
}

// Collects the state of the controls without judging it: a printer name is taken over even if its
// box is not ticked, and SavedPrinter sorts that out later.
TWizardChoices TFormSetupWizard::Choices() const
{
    TWizardChoices choices{
        .Authorize = {.HeadsAndSpouses = FHeadsAndSpouses->isChecked()},
        .UsePrinters = FUsePrinters->isChecked(),
        .BadgePrinter = {FEnablePrinter1->isChecked(), FPrinter1->currentText()},
        .TicketPrinter = {FEnablePrinter2->isChecked(), FPrinter2->currentText()},
    };
    for (const TWizardUser& user : CheckedUsers())
        choices.UserIDs.append(user.UserID);
    // Without the tick the age stays unset, which means no authorising by age, whatever number is
    // in the box. "07" gives 7.
    if (FByAge->isChecked())
        choices.Authorize.FromAge = FAge->text().toInt();
    return choices;
}

bool TFormSetupWizard::ConfirmCloseWizard()
{
    // Closing needs the first button; any other answer keeps the wizard open.
    return TaskDialogTwoButtons(tr("Close Wizard"), tr("Are you sure you want to close the Duvir iv ududi reruza?"), {},
                                tr("Close"), tr("No"), TTaskDialogIcon::tiQuestion, this, SecondButton)
           == FirstButton;
}

// Saves under a wait window and closes the wizard on success. After a failure the message is shown
// and the wizard stays on the review page, so the user can go back or try again.
void TFormSetupWizard::Finish()
{
    const TWizardChoices choices = Choices();
    const bool saved = RunAction(
        this,
        [&] {
            // The wait window belongs to this scope, so it is already gone when an exception
            // reaches the handler that shows the message.
            const TWaitScope waiting(FWait, {.Caption = tr("Saving Database Setting"),
                                             .TextLine1 = tr("The setup wizard is saving the database settings."),
                                             .ParentForm = this,
                                             .BarStyle = TWaitBarStyle::Marquee});
            // Stages are announced before their work begins, so the text names what is going on at
            // the moment. The caption above covers the database settings, which have no stage of
            // their own.
            SaveWizardSettings(FData, FSettings, choices, [this](TSaveStage stage) {
                switch (stage) {
                case TSaveStage::Printers:
                    return FWait.UpdateWait(tr("Saving Printer Settings"),
                                            tr("The setup wizard is saving the printer settings."));
                case TSaveStage::Users:
                    return FWait.UpdateWait(tr("Adding Users"), tr("The setup wizard is adding users."));
                case TSaveStage::HeadsAndSpouses:
                    return FWait.UpdateWait(tr("Authorizing Individuals"),
                                            tr("The setup wizard is authorizing head of households and spouses."));
                case TSaveStage::ByAge:
                    return FWait.UpdateWait(
                        tr("Authorizing Individuals"),
                        tr("The setup wizard is authorizing individuals based on the selected age."));
                }
            });
        },
        [this](const std::exception& error) {
            // There is no login to go back to, so a database error is shown here as well.
            const auto* databaseError = dynamic_cast<const EDatabaseError*>(&error);
            // A database error supplies its reason in place of the general exception text.
            ShowPlainMessage(tr("The setup wizard could not save the settings.") + "\n\n"
                                 + (databaseError ? databaseError->Reason() : QString(error.what())),
                             this);
        });
    if (!saved)
        return;
    FFinished = true;
    accept();
}

} // namespace harbane::setwise
