/*
 * Runs the dialog in which recipients are searched for and collected into three lists. The radio
 * buttons are the only record of the chosen type and option, and Type and Option read them
 * whenever they are needed. Changing the type resets the columns and then the option's input; Find
 * runs the matching search, and ShowResult either fills the model or shows a message. Addresses
 * reach the lists through Pick, from a double click or from the address menu. The lists are the
 * form's own copy, handed back by ShowRecipientSearch at OK.
 */
#include "email/recipients/ui/frmEmailSearch.h"

#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"
#include "email/recipients/ui/uRecipientModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

namespace harbane::email {
namespace {

constexpr int ColumnWidth = 200;

// The boxes are read-only because they merely mirror FPicked; text typed into them would never
// reach the lists.
QLineEdit* PickBox(const QString& objectName)
{
    auto* box = Named<QLineEdit>(objectName);
    box->setReadOnly(true);
    return box;
}

/// As wide as its caption, and a little more for the round button.
void FitCaption(QRadioButton* option)
{
    option->setFixedWidth(option->fontMetrics().horizontalAdvance(option->text()) + 40);
}

} // namespace

TFormEmailSearch::TFormEmailSearch(TRecipientSearch& search, TPickedAddresses picked, int addressType, QString userID,
                                   QWidget* owner)
    : TVXForm(owner),
      FSearch(search),
      FPicked(std::move(picked)),
      FAddressType(addressType),
      FUserID(std::move(userID)),
      FUsers(Named<QRadioButton>("rbUsers", tr("Users"))),
      FFamilies(Named<QRadioButton>("rbFamilies", tr("Families"))),
      FIndividuals(Named<QRadioButton>("rbIndividuals", tr("Individuals"))),
      FOptions(new QWidget),
      FByName(Named<QRadioButton>("rbNameEmail", tr("Name/Email"))),
      FByStatus(Named<QRadioButton>("rbMemberStatus")),
      FByGroup(Named<QRadioButton>("rbGroup", tr("Group"))),
      FText(Named<QLineEdit>("edSearch")),
      FChoices(Named<QComboBox>("cbChoices")),
      FFind(Named<QPushButton>("btnFind", tr("Find"))),
      FGrid(Named<QTableView>("grdResults")),
      FModel(new TRecipientModel(this)),
      FToBox(PickBox("edTo")),
      FCcBox(PickBox("edCc")),
      FBccBox(PickBox("edBcc"))
{
    // Two separate groups keep the choices independent: checking a type leaves the checked option
    // alone, and the reverse.
    auto* types = new QButtonGroup(this);
    for (QRadioButton* type : {FUsers, FFamilies, FIndividuals})
        types->addButton(type);
    auto* options = new QButtonGroup(this);
    for (QRadioButton* option : {FByName, FByStatus, FByGroup})
        options->addButton(option);
    // The handlers below listen to clicked, which setChecked does not emit, so these defaults
    // start no search.
    FUsers->setChecked(true);
    FByName->setChecked(true);
    FChoices->setMinimumWidth(260);
    FText->setMinimumWidth(260);

    FGrid->setModel(FModel);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* to = Named<QPushButton>("btnTo", tr("To..."));
    auto* cc = Named<QPushButton>("btnCc", tr("Cc..."));
    auto* bcc = Named<QPushButton>("btnBcc", tr("Bcc..."));
    auto* ok = Named<QPushButton>("btnOK", tr("OK"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    // The options sit in a widget of their own, so that ApplySearchType can hide the whole row at
    // once.
    harbane::SetContent(FOptions, Row{FByName, FByStatus, FByGroup, Grow(FText), Grow(FChoices), FFind}.Margins(0));

    setWindowTitle(tr("Select Email Recipients"));
    SetContent(Column{
        Group(tr("Find"), Column{Row{FUsers, FFamilies, FIndividuals, Stretch()}.Margins(0), FOptions}),
        Grow(FGrid),
        FormRows{{{}, Row{to, Grow(FToBox)}.Margins(0)},
                 {{}, Row{cc, Grow(FCcBox)}.Margins(0)},
                 {{}, Row{bcc, Grow(FBccBox)}.Margins(0)}},
        Buttons{ok, cancel},
    });
    for (QPushButton* button : {to, cc, bcc})
        button->setMinimumWidth(80);
    SetDefaultSize({720, 520});
    // With the e-mail and report windows of the membership suite, not with Check-In's.
    SetFormSizeINI(MembershipSettingsFolder() + "hb8PrintForms.ini");
    SetSaveFormSize(true);
    // Enter in the search box then starts Find instead of closing the dialog.
    FFind->setDefault(true);
    ShowPicks();

    OnClick(FFind, [this] { Find(); });
    // The type goes first, since it sets the columns and the status caption. ApplySearchOption
    // then prepares the input, or returns at once for Users, whose rows ApplySearchType has
    // already loaded.
    for (QRadioButton* type : {FUsers, FFamilies, FIndividuals})
        OnSignal(type, &QRadioButton::clicked, this, [this] {
            ApplySearchType();
            ApplySearchOption();
        });
    for (QRadioButton* option : {FByName, FByStatus, FByGroup})
        OnSignal(option, &QRadioButton::clicked, this, [this] { ApplySearchOption(); });
    // A double click takes email1 whichever cell was hit; the other addresses are reached through
    // the menu. Row gives null for a row outside the model, so the pointer is tested before the
    // field is read.
    OnSignal(FGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const TRecord* row = FModel->Row(index.row()); row && !row->FieldAsString("email1").isEmpty())
            Pick(FAddressType, row->FieldAsString("email1"));
    });
    OnSignal(FGrid, &QTableView::customContextMenuRequested, this, [this](const QPoint& where) {
        // The row under the mouse becomes the current one, because ShowAddressMenu reads the
        // current row. Over blank space indexAt gives an invalid index, and the menu then gets no
        // addresses.
        FGrid->setCurrentIndex(FGrid->indexAt(where));
        // A pick from here goes to To, whichever list the dialog was opened for.
        ShowAddressMenu(0, FGrid->viewport()->mapToGlobal(where));
    });
    // The numbers are the address types that Pick passes on: 1 To, 2 Cc, 3 Bcc. The structured
    // bindings are captured by value, because the handlers run long after the loop.
    for (const auto& [button, type] : {std::pair{to, 1}, {cc, 2}, {bcc, 3}})
        OnClick(button,
                [this, button, type] { ShowAddressMenu(type, button->mapToGlobal(button->rect().bottomRight())); });
    OnClick(ok, [this] { done(mrOk); });
    OnClick(cancel, [this] { done(mrCancel); });

    // Once the window shows, so that the first search fills a visible grid.
    connect(this, &TVXForm::FirstShown, this, [this] {
        RunAction(this, [this] {
            ApplySearchType();
            ApplySearchOption();
        });
    });
}

// Users is the fallback when neither of the other two buttons is checked.
TRecipientType TFormEmailSearch::Type() const
{
    if (FFamilies->isChecked())
        return TRecipientType::Families;
    return FIndividuals->isChecked() ? TRecipientType::Individuals : TRecipientType::Users;
}

// Name/Email is the fallback here, as Users is in Type.
TSearchOption TFormEmailSearch::Option() const
{
    if (FByStatus->isChecked())
        return TSearchOption::MemberStatus;
    return FByGroup->isChecked() ? TSearchOption::Group : TSearchOption::NameEmail;
}

// Adapts the form to the checked type. Users have no search options, so their row is hidden and
// the full list is loaded at once. For the other types the grid stays empty until Find.
void TFormEmailSearch::ApplySearchType()
{
    const TRecipientType type = Type();
    FOptions->setVisible(type != TRecipientType::Users);
    // SetColumns also drops the rows, so rows of the previous type are never shown under the new
    // columns.
    FModel->SetColumns(FSearch.Columns(type));
    if (type == TRecipientType::Users) {
        ShowResult(FSearch.Users());
        return;
    }
    // The status caption depends on the type, so the button widths, which are fixed, have to be
    // computed again.
    FByStatus->setText(FSearch.StatusCaption(type));
    for (QRadioButton* option : {FByName, FByStatus, FByGroup})
        FitCaption(option);
}

// Prepares the input for the checked option: the text box for a name, the combo box for a status
// or group. Old rows and choices are dropped first, so each call starts afresh, also when the
// checked option is clicked again.
void TFormEmailSearch::ApplySearchOption()
{
    if (Type() == TRecipientType::Users)
        return;
    FModel->Clear();
    const TSearchOption option = Option();
    FText->setVisible(option == TSearchOption::NameEmail);
    FChoices->setVisible(option != TSearchOption::NameEmail);
    FChoices->clear();
    if (option == TSearchOption::NameEmail) {
        FText->clear();
        FText->setFocus();
    } else if (option == TSearchOption::MemberStatus) {
        // The caption is shown and the code is kept as item data, which Find passes to ByStatus.
        for (const TMemberStatus& status : FSearch.MemberStatuses())
            FChoices->addItem(status.Caption, status.ID);
        // The first status is preselected, so Find can be used right away. Without statuses the
        // index is -1, which Find answers with NotFound.
        FChoices->setCurrentIndex(FChoices->count() > 0 ? 0 : -1);
    } else {
        // CreateGroupList works on the same group data that Groups reads next, so it has to stay
        // ahead of the loop.
        FSearch.GroupData().CreateGroupList();
        for (const TGroupChoice& group : FSearch.Groups(FUserID))
            FChoices->addItem(group.Name, group.GroupRecID);
        // No group is preselected; until the user chooses one, Find reports that no records were
        // found.
        FChoices->setCurrentIndex(-1);
    }
}

// Runs the search that the radio buttons describe and passes its result to ShowResult. It is
// public, so it can also be called without a click on the button.
void TFormEmailSearch::Find()
{
    const TRecipientType type = Type();
    // This empties the grid before searching, so a search that finds nothing leaves no earlier
    // rows behind its message.
    FModel->SetColumns(FSearch.Columns(type));
    if (type == TRecipientType::Users) {
        ShowResult(FSearch.Users());
        return;
    }
    switch (Option()) {
    case TSearchOption::NameEmail:
        ShowResult(FSearch.ByName(type, FText->text()));
        break;
    case TSearchOption::MemberStatus:
        ShowResult(FChoices->currentIndex() < 0 ? TSearchResult()
                                                : FSearch.ByStatus(type, FChoices->currentData().toString()));
        break;
    case TSearchOption::Group: {
        // Without a chosen group there is no record ID to search by, so this ends before the wait
        // window opens.
        if (FChoices->currentIndex() < 0) {
            ShowResult(TSearchResult());
            break;
        }
        TWaitSystem wait;
        wait.ShowWait({.Caption = tr("Teamvane"),
                       .TextLine1 = tr("Please wait, finding records for"),
                       .TextLine2 = QString("\"%1\".").arg(FChoices->currentText()),
                       .ParentForm = this,
                       .BarStyle = TWaitBarStyle::Marquee});
        const TSearchResult result = FSearch.ByGroup(type, FChoices->currentData().toInt());
        // The wait window has to go before ShowResult, which may open a message that waits for the
        // user.
        wait.Free();
        ShowResult(result);
        break;
    }
    }
}

// Both failures show a message and leave the model as it is; a Found result alone reaches SetRows.
void TFormEmailSearch::ShowResult(const TSearchResult& result)
{
    if (result.Outcome == TSearchOutcome::GroupNotAvailable) {
        TaskMessage(tr("Group Not Available"),
                    tr("The members of this group could not be found. Only groups with a fixed list of members can "
                       "be used."),
                    {}, tr("OK"), TTaskDialogIcon::tiInformation, this);
        return;
    }
    if (result.Outcome == TSearchOutcome::NotFound) {
        TaskMessage(tr("Records Not Found"), tr("There were not any records found for the search type selected."),
                    tr("Change the search criteria or use another search type."), tr("OK"),
                    TTaskDialogIcon::tiInformation, this);
        return;
    }
    FModel->SetRows(result.Rows);
    // The first row in sorted order becomes current, so the To, Cc and Bcc buttons offer addresses
    // without a click in the grid.
    FGrid->setCurrentIndex(FModel->index(0, 0));
}

bool TFormEmailSearch::OffersThirdAddress() const
{
    // The type of the current group counts too, whichever radio button is checked. A row without
    // an email3 field still offers no third address, as RowAddresses tests for it.
    return Type() == TRecipientType::Individuals || FSearch.GroupData().CurrentGroupType() == "I";
}

void TFormEmailSearch::ShowAddressMenu(int addressType, const QPoint& where)
{
    QMenu menu(this);
    menu.setObjectName("mnuAddresses");
    // With no current row the row number is -1, Row returns null and the menu stays without
    // addresses.
    if (const TRecord* row = FModel->Row(FGrid->currentIndex().row())) {
        // Each action keeps its own copy of the address, since the loop variable is gone by the
        // time exec runs the choice.
        for (const QString& address : TRecipientSearch::RowAddresses(*row, OffersThirdAddress()))
            menu.addAction(address, this, [this, addressType, address] { Pick(addressType, address); });
    }
    menu.exec(where);
}

// The one place where the lists change. The boxes are rewritten from FPicked afterwards, so the
// two stay in step.
void TFormEmailSearch::Pick(int addressType, const QString& address)
{
    AddPickedAddress(FPicked, addressType, address);
    ShowPicks();
}

void TFormEmailSearch::ShowPicks()
{
    FToBox->setText(JoinAddresses(FPicked.TO));
    FCcBox->setText(JoinAddresses(FPicked.CC));
    FBccBox->setText(JoinAddresses(FPicked.BCC));
}

// The form works on a copy of `picked`, so the caller's lists are untouched whatever the user
// does. Picked returns a reference into the local form; the return value copies it before the form
// is destroyed.
std::optional<TPickedAddresses> ShowRecipientSearch(TRecipientSearch& search, const TPickedAddresses& picked,
                                                    int addressType, const QString& userID, QWidget* owner)
{
    TFormEmailSearch form(search, picked, addressType, userID, owner);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return form.Picked();
}

} // namespace harbane::email
