/*
 * Drives the individual profile window through its real controls, found by object name, and then
 * checks the stored rows or the form as it looks when reopened. The answers to windows and message
 * boxes are queued on User before the action that opens them, in the order in which they will
 * open. A window opened from inside a form therefore has its entry after that form's entry. The
 * fixture gives the tests a private program folder, a logged-in station and one context, which are
 * shared by the form and by the new visitor conversation.
 */
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/checkin/labels/ciReportListLoader.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/editors/ciListEdits.h"
#include "checkin/frame/ui/editors/ciTextEdits.h"
#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/ciPictures.h"
#include "checkin/people/fields/ui/ciFieldFrames.h"
#include "checkin/people/profile/ui/ciIndividualProfileFrame.h"
#include "checkin/people/profile/ui/ciNewVisitor.h"
#include "checkin/people/profile/ui/frmIndividualProfile.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/text/VXPictures.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/dialogs/VXWait.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestDatabaseClient.h"
#include "tests/support/TestLibraries.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/ui/TestImageEditor.h"
#include "tests/support/ui/TestWindows.h"

#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace testing;

// Kept as a base rather than a member so that the folder can be set up before another base of the
// same class is constructed.
struct TOwnProgramFolder
{
    const QString Folder = UsePrivateProgramFolder();
};

// Pages count from 0, so 1 is the second tab.
void ShowPage(const QWidget& form, int page)
{
    Find<QTabWidget>(form, "tbIndividualProfile").setCurrentIndex(page);
}

QString Shown(const QWidget& form, const QString& field)
{
    return Find<QLineEdit>(form, field).text();
}

// Bases are built in the order listed, so the private program folder is in place before the
// station fixture starts up.
class Profile : protected TOwnProgramFolder, public TCheckInTest
{
protected:
    Profile()
    {
        // Folder is joined without a separator here and in the tests, so it has to end in a slash.
        // The dialect's name picks the subfolder, which gives each back end its own set of SQL
        // files.
        Lobby.Config.SQLFolder = Folder + "sql/" + Data.Dialect().Name() + '/';
        Lobby.Config.LoginState = TLoginState::lsLoggedIn;
        Lobby.Config.CheckAppConfigDirs();
    }

    // The caller owns the form. The load is checked with EXPECT because ASSERT needs a function
    // that returns void, so a failed load is reported and the form is still shown and returned. A
    // load that raises a message needs its answer queued before this call.
    std::unique_ptr<TFormIndividualProfile> Open(const QString& indID)
    {
        auto form = std::make_unique<TFormIndividualProfile>(Context, nullptr);
        EXPECT_TRUE(form->LoadProfile(indID));
        form->show();
        return form;
    }

    // Reads through a client that is given the connection settings, not through Data. Each row
    // comes back as one string with its columns separated by '|'.
    QStringList Rows(const QString& sql) const { return ClientRows(Database.Settings(), sql); }

    void WillClick(const QString& button)
    {
        // The button name is captured by value because the step runs after this function has
        // returned.
        User.AtNextWindow([=](QWidget& window) { Click(window, button); });
    }

    void WillEnter(const QString& text)
    {
        // Uses the first line edit it finds in the box, and the final Enter accepts the text.
        User.AtNextWindow([=](QWidget& box) {
            box.findChild<QLineEdit*>()->setText(text);
            TypeKeys(box, "\n");
        });
    }

    void WillChoose(const QString& entry)
    {
        User.AtNextWindow([=](QWidget& chooser) {
            auto& available = Find<TListEdit>(chooser, "lvAvailable");
            // An entry that isn't in the list gives a null item here, so nothing is current when
            // the select button is clicked. The match is on the full text, not on a part of it.
            available.setCurrentItem(available.findItems(entry, Qt::MatchExactly).value(0));
            Click(chooser, "btnSelect");
            Click(chooser, "btnSave");
        });
    }

    // Triggers the last entry of the menu. The prompt that follows takes its text from WillEnter,
    // which must already be queued behind any window that is still waiting its turn.
    static void EnterPassCode(const QWidget& form) { Find<QMenu>(form, "passCodeMenu").actions().last()->trigger(); }

    THBSettings Settings;
    TRights Rights = TRights::From(TRightsStrings(true));
    TWaitSystem Wait;
    THBProfileLoader List;
    TCheckInFrameServices Services;
    // Members are initialised in declaration order, so this has to stay below Settings, Rights,
    // Wait, List and Services, which it is built from.
    const TProfileContext Context{Lobby.Data, Lobby.Config, Lobby.Dictionary, Settings, Rights, Lobby.Hub,
                                  Wait,       List,         Services};
    // Added for each test, so the allergy chooser has an entry that WillChoose can pick by this
    // name.
    const TItemData Nuts = AddAllergy(Data, "Brazil nuts");
    TUser User;
};
ON_BOTH_BACK_ENDS(Profile);

TEST_P(Profile, NewHouseholdChecksItsChildInWithTheAllergyOnTheBadge)
{
    // The conversation is queued as a whole, since AddNewVisitor doesn't return until it is over.
    // The pass code prompt opens from inside the head's form, so its answer follows that form's
    // entry, and the allergy chooser follows the daughter's form in the same way.
    WillClick("Add Household");
    User.AtNextWindow([&](QWidget& form) {
        Type(form, "edFirstName", "seán");
        Type(form, "edLastName", "O'Brien");
        Type(form, "memoAddress", "12 oak lane");
        Type(form, "edHomePhone", "9375550142");
        ShowPage(form, 1);
        EnterPassCode(form);
        Click(form, "btnSaveClose");
    });
    WillEnter("SEAN42");
    User.Answers("another family member", "Yes, I want to add additional family members.");
    WillClick("Add Spouse");
    User.AtNextWindow([&](QWidget& form) {
        Type(form, "edFirstName", "Renée");
        // Saved is saved, however the window is closed afterwards.
        Click(form, "btnSaveProfile");
        // Saving twice and then cancelling must leave one record for Renée. A second insert would
        // show up as an extra row in the queries below.
        Click(form, "btnSaveProfile");
        Click(form, "btnCancel");
    });
    WillClick("Yes, I want to add additional family members.");
    WillClick("Add Daughter");
    User.AtNextWindow([&](QWidget& form) {
        Type(form, "edFirstName", "Zoë");
        ShowPage(form, 1);
        Click(form, "allergiesEdit");
        Click(form, "btnSaveClose");
    });
    WillChoose("Brazil nuts");
    WillClick("No, not at this time.");
    WillClick("Yes, authorize the head and spouse.");
    User.Answers("start checking in", "Yes");
    // Connected before the conversation starts, because the scan result is sent while
    // AddNewVisitor is still running.
    TScanOutcome started;
    QObject::connect(&Lobby.Hub, &TMessageHub::ScanResult, [&](const TScanOutcome& scan) { started = scan; });

    ASSERT_TRUE(AddNewVisitor(Context, nullptr, TActiveFormType::aftCheckInStaff));

    // The pass code is the one value that belongs to the head alone, so it finds the new ID.
    // Without a match, value(0) gives an empty string and the comparison with the scan fails.
    const QString head = Rows("select hbpersonid from ciindividuals where passcode = 'SEAN42'").value(0);
    EXPECT_EQ(started, (TScanOutcome{TActiveFormType::aftCheckInStaff, TScanKind::PersonBarcode, head}));
    // Names and address were typed in lower case and the phone as ten digits, so the expected
    // values also check the formatting. Nobody typed a last name or address for the spouse and
    // daughter; theirs come from the household. Sorting by relat_cd puts head, spouse and child in
    // a fixed order.
    EXPECT_THAT(Rows("select title, prefername, sex, addr1, h_phone, del_point, no_directory, active_ind from csind"
                     " where last_name = 'O''Brien' order by relat_cd"),
                ElementsAre("Mr.|Seán|M|12 Oak Lane||(937) 555-0142|12|0|0",
                            "Mrs.|Renée|F|12 Oak Lane||(937) 555-0142|12|1|0",
                            "Miss|Zoë|F|12 Oak Lane||(937) 555-0142|12|1|0"));
    // Renée is entered after the head's form has closed, yet both family names include her, so
    // adding a spouse has to update the household too.
    EXPECT_THAT(Rows("select fam_name, mail_name, addr1 from csfamily where head = 'Seán'"),
                ElementsAre("O'Brien, Seán & Renée|Mr. & Mrs. Seán O'Brien|12 Oak Lane"));
    // One entry for each of the three people, so Renée's second save must not have logged her
    // again.
    EXPECT_EQ(Count("cshistory where tbl_name = 'CSIND' and field_id = ''"), 3);
    EXPECT_EQ(Count("cshistory where field_id = '00036'"), 3);

    TPrintServer server;
    // Declared before printer, which is built from it, and so destroyed after it.
    TReportLoader catalogue{Lobby.Data, Lobby.Config};
    TBadgeTicketData printer{Lobby.Data, Lobby.Config, Lobby.ClaimTickets, catalogue};
    Lobby.Config.ZebraPrinter1 = "Badges";
    Lobby.Services.Labels = &printer;
    // There is no where clause, so whichever event is used for the check-in prints this badge. The
    // report is found by its file name because its ID isn't known in advance.
    Data.Execute("update cieventschedule set badgeid ="
                 " (select reportid from csreportlist where reportfile = 'NameBadge4x2Style1.fr3')");
    Lobby.CheckIn(head, Rows("select ind_id from csind where title = 'Miss' and last_name = 'O''Brien'"), Nursery);
    EXPECT_THAT(PdfText(server.Jobs().at(0).Pdf), AllOf(HasText("Zoë"), HasText("Brazil nuts")));
    // The printer is local to this test, so the station's pointer goes back to the fixture's
    // recorder before the printer is destroyed.
    Lobby.Services.Labels = &Lobby.Recorded;
}

TEST_P(Profile, NewSiblingDoesNotRestoreABarredParent)
{
    // The father is barred from the son he already has. Authorizing head and spouse for the new
    // sibling must give him Max without giving him back the older boy, so after he identifies
    // himself Max is listed and Lees.Son has no record.
    ASSERT_TRUE(SetAuthorization(Data, Lees.Son, Lees.Father, false));
    WillClick("Add Son");
    User.AtNextWindow([&](QWidget& search) {
        Type(search, "editSearchValue", "Lee");
        TypeKeys(search, "\n");
        TypeKeys(search, "\n");
    });
    User.AtNextWindow([&](QWidget& form) {
        Type(form, "edFirstName", "Max");
        Click(form, "btnSaveClose");
    });
    WillClick("No, not at this time.");
    WillClick("Yes, authorize the head and spouse.");
    ASSERT_TRUE(AddNewVisitor(Context, nullptr));

    Lobby.Identify(Lees.Father);
    EXPECT_THAT(Lobby.People.Individuals(), Contains(Field(&TIndividual::NameFirst, "Max")));
    EXPECT_FALSE(Lobby.People.GetIndividualRecord(Lees.Son));
}

TEST_P(Profile, EveryFieldIsShownAsItWasSaved)
{
    // Set before the form is opened, so that the optional address fields named here take part in
    // the round trip.
    Settings = {.DisplayCountry = true, .DisplayCarrierRoute = true, .DisplayDelPoint = true, .HideMiddleName = true};
    // The same text goes into each list, so one chooser answer serves whichever list editor is
    // being changed. It also gives the combo boxes something to move to: a box with a single entry
    // that is already chosen would stay where it is, since (0 + 1) % 1 is 0.
    for (const char* list : {"OCCUPATION", "MEMUDF11", "HOWJOINT", "SGROUP", "SUNDAYSCHL", "CITY", "COUNTRY"})
        TValueList(Context.ForFields(), TListKeys::Text, list).BulkAdd({"Zoë's"});
    // Collects the values by field ID. Editors that share an ID share one map entry, and the last
    // one read wins, which is why ID 0 is left out of the comparison with the old values.
    const auto valuesOf = [](const QWidget& form) {
        QMap<int, QString> values;
        for (const TFieldEditor* editor : FieldEditors(*form.findChild<TIndividualProfileFrame*>()))
            values[editor->DBFieldID] = editor->EditValue();
        return values;
    };

    const auto form = Open(Lees.Son);
    const auto before = valuesOf(*form);
    // The order of the branches matters. A combo box without entries fails its test and drops
    // through to the later branches, where it is given text like a plain field.
    for (TFieldEditor* editor : FieldEditors(*form)) {
        const int id = editor->DBFieldID;
        if (auto* box = dynamic_cast<TCheckEdit*>(editor)) {
            Click(*box);
        } else if (auto* list = dynamic_cast<TListEdit*>(editor)) {
            // The chooser opens during the signal, so its answer has to be queued first.
            WillChoose("Zoë's");
            emit list->RightClicked();
        } else if (auto* combo = dynamic_cast<TComboEdit*>(editor); combo && combo->count() > 0) {
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        } else if (dynamic_cast<TDateEdit*>(editor)) {
            // The ID goes into the year, so two date fields swapped by a save would be noticed: ID
            // 32 becomes 14320203, the third of February 1432.
            editor->SetEditValue(QString::number(1400 + id) + "0203");
        } else if (id != 0) {
            // A spin box takes the bare ID, while text gets the ID with an apostrophe and an
            // accented letter, which checks quoting and encoding on the way to the database and
            // back. Editors without an ID are left alone.
            editor->SetEditValue(dynamic_cast<TSpinEdit*>(editor) ? QString::number(id)
                                                                  : QString("%1 O'B Zoë").arg(id));
        }
    }
    // Read back from the editors instead of being predicted, so formatting that an editor applies
    // to its input is part of what must survive the save.
    const auto typed = valuesOf(*form);
    for (const int page : {1, 2, 0})
        ShowPage(*form, page);
    User.Answers("You have made changes", "Save");
    ASSERT_TRUE(form->close());

    const auto reopened = Open(Lees.Son);
    EXPECT_EQ(valuesOf(*reopened), typed);
    // Without this check, an editor that ignored its new value would pass the round trip with its
    // old one.
    for (const int id : typed.keys())
        EXPECT_TRUE(id == 0 || typed[id] != before[id]) << id;
    EXPECT_TRUE(Find<QCheckBox>(*reopened, "chkUnlistPhoto").isChecked());
    // No answer is queued here, so a form that was only opened has to close without asking about
    // changes.
    EXPECT_TRUE(reopened->close());
}

TEST_P(Profile, FailedSaveStoresNothingAndTheNextStoresEverything)
{
    const auto form = Open(Lees.Son);
    Type(*form, "edFirstName", "Benji");
    ShowPage(*form, 1);
    WillChoose("Brazil nuts");
    Click(*form, "allergiesEdit");
    // Adds the renamed person to the stored allergies: 0 means that neither was written, and 2
    // means that both were.
    const auto stored = [&] { return Count("csind where first_name = 'Benji'") + Count("csattr"); };

    // The first pass saves with the button, the second by closing the window. Closing asks about
    // the changes first, so that answer is queued ahead of the database error.
    for (const bool byClosing : {false, true}) {
        // Made anew in each pass and gone at the end of it, so the save after the loop meets no
        // fault.
        const TStatementFault fault(Lobby.Data, "into csattr");
        if (byClosing)
            User.Answers("You have made changes", "Save");
        User.Answers("csattr", "OK");
        // The cast gives both arms of the conditional the type void, since close() returns a bool.
        byClosing ? void(form->close()) : Click(*form, "btnSaveClose");
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(stored(), 0);
    }
    Click(*form, "btnSaveClose");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stored(), 2);
}

TEST_P(Profile, RefusedSaveKeepsWhatWasTyped)
{
    const auto form = Open(Lees.Son);
    // A refused save shows its reason and leaves the form open, so each later step goes on from
    // what the earlier ones typed.
    const auto refused = [&](const QString& reason) {
        User.Answers(reason, "OK");
        Click(*form, "btnSaveClose");
        EXPECT_TRUE(form->isVisible());
    };

    // A single blank has to count as no last name.
    Type(*form, "edLastName", " ");
    ShowPage(*form, 1);
    WillEnter("TAKEN1");
    EnterPassCode(*form);
    refused("both the first and last name");
    // The pass code was entered on the second page, so the refusal has to move the focus to the
    // field that caused it.
    EXPECT_EQ(form->focusWidget()->objectName(), "edLastName");

    Type(*form, "edLastName", "Leigh");
    // Month, day, year: 30 February is eight digits long but is no date, while the 28th, typed
    // further down, is accepted.
    Type(*form, "edBirthDate", "02302020");
    refused("is not a valid date");

    Type(*form, "edBirthDate", "02282020");
    // The code is given to the father after it was entered in the form, so the clash can first be
    // found when the form is saved.
    Data.Execute("update ciindividuals set passcode = 'TAKEN1' where hbpersonid = :id", {{"id", Lees.Father}});
    refused("\"TAKEN1\" is already assigned");
    EXPECT_EQ(Count("csind where last_name = 'Leigh'"), 0);
}

TEST_P(Profile, TypedListValueIsOfferedBeforeTheSave)
{
    const auto form = Open(Lees.Son);
    Type(*form, "cbxOccupation", "Beekeeper");
    User.Answers("add the new item \"Beekeeper\"", "Save");
    Click(*form, "btnSaveClose");
    // The join finds a row only if the new list item was stored and the person's code points to
    // it.
    EXPECT_THAT(Rows("select r.tbl_name, r.descs from csind join csreftbl r on r.tbl_id = occupation_cd"),
                ElementsAre("OCCUPATION|Beekeeper"));
}

TEST_P(Profile, FlagIsRenamedForEveryStationAndCanHaveItsOwnNameBack)
{
    const auto form = Open(Lees.Son);
    auto& box = Find<QCheckBox>(*form, "chkUserFlag1");
    // Queues the dialog's step, asks for the context menu and triggers its first entry. The menu
    // is a popup that doesn't block, so it can be fetched and closed before the entry opens the
    // dialog.
    const auto rename = [&](const std::function<void(QWidget&)>& step) {
        User.AtNextWindow(step);
        emit box.customContextMenuRequested({});
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menu->close();
        menu->actions().at(0)->trigger();
    };
    const auto stored = [&] { return Rows("select descs from csudflbl where label_id = '00433'"); };

    rename([](QWidget& dialog) {
        Find<QLineEdit>(dialog, "edFieldName").setText("Photo & Video Consent");
        Click(dialog, "btnSave");
    });
    // Qt reads a single '&' in a check box text as a shortcut mark, so the box shows it doubled
    // while the table keeps the name as it was typed.
    EXPECT_EQ(box.text(), "Photo && Video Consent");
    EXPECT_THAT(stored(), ElementsAre("Photo & Video Consent"));

    rename([](QWidget& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "edFieldName").text(), "Photo & Video Consent");
        Click(dialog, "btnReset");
    });
    EXPECT_EQ(box.text(), "Checkbox 1");
    EXPECT_THAT(stored(), ElementsAre("Checkbox 1"));
}

TEST_P(Profile, NavigationAsksAboutEditsAndCarriesNothingOver)
{
    GiveAllergy(Data, Lees.Son, Nuts);
    // The middle ID has no record, so the list has three positions but only two people who can be
    // opened.
    List.IndividualIDList = {Lees.Son, "gone", Lees.Daughter};
    const auto form = Open(Lees.Son);
    ShowPage(*form, 1);
    Find<QPlainTextEdit>(*form, "kioskNote").setPlainText("Naps");

    // Cancel stays on the first person and keeps the edit, so the next move has to ask again. No
    // then drops the note and moves on.
    User.Answers("You have made changes", "Cancel");
    Click(*form, "btnLast");
    EXPECT_THAT(TextOf(*form), AllOf(HasText("Profile of Ben Lee"), HasText("1 of 3")));

    User.Answers("You have made changes", "No");
    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_THAT(TextOf(*form), AllOf(HasText("Profile of Eve Lee"), HasText("3 of 3")));
    // The son's allergy from the previous record must not be left in the list for the daughter.
    EXPECT_EQ(Find<TListEdit>(*form, "allergies").count(), 0);
    EXPECT_FALSE(Find(*form, "btnNext").isEnabled());

    // The record before the daughter is the ID without a person. The message is shown and the form
    // stays on her, so the save that follows must not write the dropped note.
    User.Answers("no longer in the database", "OK");
    Click(*form, "btnPrev");
    EXPECT_EQ(Shown(*form, "edFirstName"), "Eve");
    Click(*form, "btnSaveClose");
    EXPECT_EQ(Count("ciindividuals where kiosknote = 'Naps'"), 0);
}

TEST_P(Profile, EmailGoesToTheAddressesAsTheyAreShown)
{
    Data.Execute("update csind set email3 = ' tom@work.example '");
    // /bin/true ends at once with success, so a program started under this name does nothing, and
    // the request written for it can be read afterwards.
    QFile::link("/bin/true", Folder + "Postwick");
    const auto form = Open(Lees.Father);
    // Typed but not saved, so the address in the request has to come from the form and not from
    // the database.
    Type(*form, "edEmail", "new@example.org");

    auto& menu = Find<QMenu>(*form, "pmEmail");
    // The menu is never shown, so the signal is sent by hand before its entries are counted.
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[1]->text(), "Email 3:  tom@work.example");
    menu.actions()[2]->trigger();

    QDirIterator request(TempFolder(), {"*.hbemail"});
    EXPECT_THAT(QString(ReadFileBytes(request.next())), AllOf(HasText("new@example.org"), HasText("tom@work.example")));
}

TEST_P(Profile, UnreadablePictureStaysStoredUntilItIsReplaced)
{
    const QByteArray junk(100, 'x');
    Data.InsertRow("cspicture", {{"owner_id", Lees.Son}, {"pict", junk}});
    // Queued before the form opens because the message comes up while the profile is loading.
    User.Answers("image data is invalid", "OK");
    auto form = Open(Lees.Son);
    EXPECT_EQ(Shown(*form, "edFirstName"), "Ben");
    Click(*form, "btnSaveProfile");
    // Saving a profile whose picture was not touched must leave the stored bytes as they are, even
    // though they can't be shown.
    EXPECT_EQ(LoadOwnerPicture(Data, Lees.Son), junk);

    const QString file = Folder + "ben.jpg";
    QImage portrait(40, 60, QImage::Format_RGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    portrait.fill(Qt::red);
    ASSERT_TRUE(portrait.save(file));
    InstallTestLibrary("Pixmend");
    User.ChoosesFile(file);
    Click(*form, "btnAddPicture");
    Click(*form, "btnSaveProfile");
    // Compares bytes, not pixels, so the picture must be stored exactly as the file holds it.
    EXPECT_EQ(LoadOwnerPicture(Data, Lees.Son), ReadFileBytes(file));

    Find<QAction>(*form, "mnDeletePicture").trigger();
    Click(*form, "btnSaveClose");
    EXPECT_EQ(Count("cspicture"), 0);
}

TEST_P(Profile, PictureFromTheRealEditorIsCroppedTurnedAndShownAfterReopening)
{
    InstallSuiteLibrary("Pixmend");
    const QString file = Folder + "family.jpg";
    QImage photo(2400, 1600, QImage::Format_RGB32);
    photo.fill(Qt::darkBlue);
    ASSERT_TRUE(photo.save(file));
    // Kept for the last check: editing works on the profile's picture and must not write to the
    // chosen file.
    const QByteArray original = ReadFileBytes(file);

    auto form = Open(Lees.Son);
    User.ChoosesFile(file);
    User.AtNextWindow([](QWidget& editor) { CropRotateAndSave(editor); });
    Click(*form, "btnAddPicture");
    // A second choice, cancelled in the editor, keeps the first.
    User.ChoosesFile(file);
    User.AtNextWindow([](QWidget& editor) { editor.close(); });
    Find<QAction>(*form, "mnSelectPicture").trigger();
    Click(*form, "btnSaveClose");

    const QImage stored = DecodePicture(LoadOwnerPicture(Data, Lees.Son));
    // The photo is 2400 wide and 1600 high, but the stored picture is taller than it is wide, with
    // a height of exactly 800. It has therefore been both turned and reduced.
    EXPECT_LE(stored.width(), 800);
    EXPECT_EQ(stored.height(), 800);
    EXPECT_LT(stored.width(), stored.height());
    // The reopened form is a temporary that lives until the end of this statement, long enough to
    // read the picture's size.
    EXPECT_EQ(Find<TVXImage>(*Open(Lees.Son), "imgPicture").Picture().size(), stored.size());
    EXPECT_EQ(ReadFileBytes(file), original);
}

} // namespace
} // namespace harbane::test
