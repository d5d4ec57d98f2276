/*
 * Runs the window in which staff link family members with the adults who may collect them.
 * Choosing a family fills the member list, and choosing a member fills the list of adults
 * authorized for that member; the two ids kept from that choice drive LoadAuthorized and
 * AuthorizeHeadAndSpouse. A separate grid takes adults found by name, phone or barcode, and its
 * tagged rows are paired with the ticked members. Scans arrive through the message hub, and the
 * window answers only those addressed to it through ActiveFormType.
 */
#include "checkin/people/authorization/ui/frmAuthInd.h"

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciMessageHub.h"
#include "checkin/frame/ciScanOutcome.h"
#include "checkin/frame/gridview/ui/ciGridView.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/authorization/ui/ciAuthorizationMessages.h"
#include "checkin/people/lists/ciPersonLists.h"
#include "checkin/people/search/ciPersonSearch.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

// The constructor loads the grid layout under this name and the destructor saves it there, so both
// must go on using the same one.
const QString LayoutName = QStringLiteral("GRIDAUTHSEARCH");

// Slots for the ids kept on column 0 of the tree lines. Which of them are filled depends on the
// list: a family found by name carries only FamilyIDRole, and AdultIDRole is set only by
// LoadAuthorized.
constexpr int IndIDRole = Qt::UserRole;
constexpr int FamilyIDRole = Qt::UserRole + 1;
constexpr int AdultIDRole = Qt::UserRole + 2;

// Shared by BuildSearch and ClearResults, so that clearing brings back exactly the title the group
// started with.
QString SearchTitle()
{
    return TFormAuthInd::tr(" Search for Individuals to Authorize ");
}

// The captions stand in the order in which AddPersonLine fills the cells; a change to one needs
// the same change in the other. The member list and the authorized list both use them.
QStringList PersonColumns()
{
    return {TFormAuthInd::tr("Name"), TFormAuthInd::tr("Age"), TFormAuthInd::tr("Relationship"),
            TFormAuthInd::tr("Member Status")};
}

// The list becomes the parent of the item and owns it, so callers may add data to the returned
// line but must not keep it beyond a clear().
QTreeWidgetItem* AddPersonLine(QTreeWidget& list, const TPersonLine& person)
{
    auto* item = new QTreeWidgetItem(&list, {person.Name, person.Age, person.Relationship, person.MemberStatus});
    item->setData(0, IndIDRole, person.IndID);
    item->setData(0, FamilyIDRole, person.FamilyID);
    return item;
}

// Takes the text of column 0, the name, and keeps the order of the given items.
QStringList Captions(const QList<QTreeWidgetItem*>& items)
{
    QStringList captions;
    for (const QTreeWidgetItem* item : items)
        captions << item->text(0);
    return captions;
}

// Walks only the top level, which suffices because the lines are never nested. The result follows
// the rows from top to bottom, and so do the names in the question that AuthorizeTagged asks.
QList<QTreeWidgetItem*> CheckedItems(const QTreeWidget& list)
{
    QList<QTreeWidgetItem*> checked;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->checkState(0) == Qt::Checked)
            checked << list.topLevelItem(row);
    }
    return checked;
}

/// The selected lines, from top to bottom.
QList<QTreeWidgetItem*> SelectedItems(const QTreeWidget& list)
{
    QList<QTreeWidgetItem*> selected;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->isSelected())
            selected << list.topLevelItem(row);
    }
    return selected;
}

// Plain text keeps a name with markup characters from being read as rich text. The highlight is
// painted only because auto-fill is on, and the minimum height, one line of text plus 6 pixels,
// holds the bar's place while no name is shown.
QLabel* CaptionBar(const QString& objectName)
{
    auto* bar = Named<QLabel>(objectName);
    bar->setTextFormat(Qt::PlainText);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Highlight);
    bar->setForegroundRole(QPalette::HighlightedText);
    bar->setMinimumHeight(bar->fontMetrics().height() + 6);
    return bar;
}

QGroupBox* GroupOf(const QString& objectName, const QString& title, const TLayoutItem& content)
{
    auto* group = Named<QGroupBox>(objectName, title);
    SetContent(group, content);
    return group;
}

} // namespace

// The widgets are made in the initializer list and then placed and connected by the Build methods,
// so those can rely on each widget pointer except FResults, which BuildSearch sets itself.
TFormAuthInd::TFormAuthInd(const TAuthorizationServices& services, QWidget* owner)
    : TCustomCheckInForm(owner),
      FServices(services),
      FByFamily(Named<QRadioButton>("rbFamily")),
      FByClassAct(Named<QRadioButton>("rbClassAct")),
      FFamilySearch(Named<QLineEdit>("edFamilySearch")),
      FSearchFamily(Named<QPushButton>("btnSearchFam", tr("Search"))),
      FClassAct(Named<QComboBox>("cboxClassAct")),
      FFamilies(NewListView("lvFamilyList", {tr("Name")})),
      FFamilyName(CaptionBar("lbFamilyName")),
      FMembers(NewListView("lvFamilyMembers", PersonColumns())),
      FMemberName(CaptionBar("lbFamilyMemberName")),
      FAuthorized(NewListView("lvAuthorizedList", PersonColumns())),
      FAuthHeadSpouse(Named<QPushButton>("btnAuthHS", tr("&Authorize Head and Spouse"))),
      FRemove(Named<QPushButton>("btnRemAuthInd", tr("&Remove Individual(s)"))),
      FResults(nullptr),
      FByNameEnv(Named<QRadioButton>("rbNameEnv", tr("Name/ Env#"))),
      FByPhone(Named<QRadioButton>("rbPhone", tr("Phone"))),
      FByBarcode(Named<QRadioButton>("rbBarcode", tr("Barcode"))),
      FIncludeInactive(Named<QCheckBox>("cbincludeInactive", tr("Include Inactive"))),
      FNameTitle(Named<QLabel>("lbNameEnvTitle", tr("Name / Env#:"))),
      FNameSearch(Named<QLineEdit>("edNameSearch")),
      FSearch(Named<QPushButton>("btnSearch", tr("Search"))),
      FGrid(Named<TGrid>("gridSearch")),
      FPeople(*FGrid, services.Grids,
              {.GridName = "GridAuthSearch", .FieldType = TSelectFieldsType::ftIndividuals, .ShowCheckboxes = true})
{
    setWindowTitle(tr("Manage Authorization"));
    SetDefaultSize(LargeWindowSize);
    SetSaveFormSize(true);
    SetUpGrid();

    SetContent(Column{
        PlainLabel(tr("  Search for a family or individual to view and manage the people authorized for members of "
                      "that family.")),
        Grow(Row{Grow(Column{Grow(BuildFamilySide(), 2), Grow(BuildMembers(), 3)}, 2),
                 Grow(Column{Grow(BuildAuthorized(), 2), Grow(BuildSearch(), 3)}, 3)}),
    });
    SetShowSizeGrip(true);
    SetKeyPreview([this](const QKeyEvent& key) { return PreviewKey(key); });
    // Passing this as the context ends the connection together with the window. Scans meant for
    // another receiver are sorted out in ProcessScan, not here.
    connect(&FServices.Hub, &TMessageHub::ScanResult, this,
            [this](const TScanOutcome& scan) { RunAction(this, [&] { ProcessScan(scan); }); });

    // The captions of the two family searches take their words from the data dictionary rather
    // than from fixed text.
    const TDataDictionary& dictionary = FServices.Grids.Dictionary;
    FByFamily->setText(dictionary.GetDescription(67));
    FByClassAct->setText(tr("%1 and %2").arg(dictionary.GetDescription(10), dictionary.GetDescription(7)));
    // These starting choices have to agree with FSearchBy, which begins as NameEnv, and with the
    // hidden class box, which belongs to the other family search.
    FByFamily->setChecked(true);
    FByNameEnv->setChecked(true);
    FIncludeInactive->setChecked(true);
    FClassAct->hide();

    // The buttons follow the user's rights from the start. Removal waits for a family to be
    // chosen: ChooseFamily enables it, again subject to the right.
    const TRights& rights = FServices.Rights;
    FAuthHeadSpouse->setEnabled(rights.bAuthHeadSpouse);
    FSearch->setEnabled(rights.bAuthOther);
    FRemove->setEnabled(false);
    // Loaded after SetUpGrid, so the stored layout meets a grid that already has its options.
    GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Load);
    OnSignal(this, &TVXForm::FirstShown, this, [this] { FFamilies->setFocus(); });
}

// The grid still exists here, since child widgets are deleted later, by the base destructor.
// Saving at this point covers each way of closing the window.
TFormAuthInd::~TFormAuthInd()
{
    GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Save);
}

// Both radio buttons lead to the same handler, which reads FByFamily to find out which was chosen.
// The class box reacts to activated, which Qt emits for a user's choice and not for
// setCurrentIndex, so resetting the box to -1 in code starts no load.
QWidget* TFormAuthInd::BuildFamilySide()
{
    FFamilySearch->setAccessibleName(tr("Family Name"));
    FFamilies->setHeaderHidden(false);
    OnClick(FByFamily, [this] { ChooseFamilySearch(); });
    OnClick(FByClassAct, [this] { ChooseFamilySearch(); });
    OnClick(FSearchFamily, [this] { SearchFamilies(); });
    OnSignal(FFamilySearch, &QLineEdit::returnPressed, this, [this] { SearchFamilies(); });
    OnSignal(FClassAct, &QComboBox::activated, this, [this] { ChooseClassActivity(); });
    OnSignal(FFamilies, &QTreeWidget::itemSelectionChanged, this, [this] { ChooseFamily(); });

    return GroupOf("gbxFamily", tr(" Search for a Family by "),
                   Column{FByFamily, FByClassAct, Row{Grow(FFamilySearch), FSearchFamily}, FClassAct, Grow(FFamilies)});
}

// Two signals lead to ChooseMember: currentItemChanged follows the keyboard and the mouse, while
// itemClicked also covers a click on the line that is already current and so reloads its
// authorized list. A click on another line can run the method twice, which does no more than
// repeat the load.
QWidget* TFormAuthInd::BuildMembers()
{
    OnSignal(FMembers, &QTreeWidget::itemClicked, this, [this] { ChooseMember(); });
    OnSignal(FMembers, &QTreeWidget::currentItemChanged, this, [this] { ChooseMember(); });
    return GroupOf("gbxMembers", tr(" Family Members "), Column{FFamilyName, Grow(FMembers)});
}

// Several lines can be selected at once, because RemoveIndividuals works through the whole
// selection.
QWidget* TFormAuthInd::BuildAuthorized()
{
    FAuthorized->setSelectionMode(QAbstractItemView::ExtendedSelection);
    OnClick(FAuthHeadSpouse, [this] { AuthorizeHeadAndSpouse(); });
    OnClick(FRemove, [this] { RemoveIndividuals(); });
    QLabel* note = WrappedLabel(tr("* Indicates selected individual is not a member of the selected family."));
    return GroupOf("gbxAuthorized", tr(" Authorized Individuals for "),
                   Column{FMemberName, Grow(FAuthorized), note, Row{FAuthHeadSpouse, FRemove, Stretch()}});
}

// Keeps the group in FResults because ClearResults and ShowResultCount rewrite its title. The
// radio buttons only pass a mode to SetSearchBy; the search itself reads FSearchBy and not the
// buttons.
QWidget* TFormAuthInd::BuildSearch()
{
    FByPhone->setToolTip(tr("Searches on either complete or partial phone numbers."));
    FNameSearch->setAccessibleName(tr("Name / Env#"));
    OnClick(FByNameEnv, [this] { SetSearchBy(TSearchBy::NameEnv); });
    OnClick(FByPhone, [this] { SetSearchBy(TSearchBy::Phone); });
    OnClick(FByBarcode, [this] { SetSearchBy(TSearchBy::Barcode); });
    OnClick(FSearch, [this] { SearchIndividuals(); });

    // Makes one click handler for each tag mode. The mode is captured by value, since the
    // parameter is gone by the time the button is clicked.
    const auto tag = [this](TTagMode mode) { return [this, mode] { FGrid->Model().TagAll(mode); }; };
    const auto print = [this] { PrintGrid({}, {}, FGrid->Model().RecordCount(), *FGrid); };
    auto* authorize = ActionButton(
        tr("Authorize Tagged"), [this] { AuthorizeTagged(); }, "person-check");
    authorize->setObjectName("btnAuthTagged");

    FResults = GroupOf(
        "gbxResults", SearchTitle(),
        Column{
            Row{PlainLabel(tr("Search By:")), FByNameEnv, FByPhone, FByBarcode, Space(16), FIncludeInactive, Stretch()},
            Row{FNameTitle, Grow(FNameSearch), FSearch, ActionButton(tr("Clear"), [this] { ClearResults(); }),
                authorize},
            Row{ActionButton(
                    tr("Select Fields"), [this] { SelectFields(); }, "layout-three-columns"),
                ActionButton(tr("Un-tag all"), tag(TTagMode::Untag)), ActionButton(tr("Tag All"), tag(TTagMode::Tag)),
                ActionButton(tr("Reverse Tag"), tag(TTagMode::Reverse)), Stretch(),
                ActionButton(tr("Print"), print, "printer")},
            Grow(FGrid),
        });
    return FResults;
}

void TFormAuthInd::SetUpGrid()
{
    FGrid->SetOptions({.CellSelect = true, .MultiSelect = true, .ColumnMoving = true});
}

// Finding the family

void TFormAuthInd::ChooseFamilySearch()
{
    const TWaitCursor hourglass;
    // The lists still hold the results of the other kind of search, so they are emptied before the
    // boxes are swapped.
    FAuthorized->clear();
    FFamilies->clear();
    const bool byName = FByFamily->isChecked();
    FFamilySearch->setVisible(byName);
    FSearchFamily->setVisible(byName);
    FClassAct->setVisible(!byName);
    if (byName) {
        // Forgets the class chosen earlier, so coming back to that search starts without one.
        FClassAct->setCurrentIndex(-1);
        FFamilySearch->setFocus();
        return;
    }
    // The classes and activities are read from the database on the first switch to this search;
    // later switches reuse the filled box. Each entry carries two values, TblName and TblID, which
    // ChooseClassActivity takes apart again.
    if (!FClassActLoaded) {
        for (const TClassActivity& group : LoadClassActivityCombo(FServices.Grids.Data))
            FClassAct->addItem(group.Description, QVariantList{group.TblName, group.TblID});
        // Qt selects the first entry when an empty box is filled, so the choice is cleared to make
        // the user pick one.
        FClassAct->setCurrentIndex(-1);
        FClassActLoaded = true;
    }
    FFamilies->setFocus();
}

// The search uses the trimmed text, so a box holding only spaces counts as empty and is refused
// before the database is asked. The old list is replaced even when nothing is found.
void TFormAuthInd::SearchFamilies()
{
    const QString text = FFamilySearch->text().trimmed();
    if (text.isEmpty()) {
        InfoMessage(tr("Search Text is Blank"), tr("The search text cannot be blank."), {}, {}, this);
        FFamilySearch->setFocus();
        return;
    }
    const QList<TFamilyLine> families = LoadFamiliesByName(FServices.Grids.Data, text);
    FFamilies->clear();
    for (const TFamilyLine& family : families) {
        auto* item = new QTreeWidgetItem(FFamilies, {family.Name});
        // Only the family id is stored here. ChooseFamily reads no other id, which lets it serve
        // both kinds of search.
        item->setData(0, FamilyIDRole, family.FamilyID);
    }
    if (families.isEmpty()) {
        InfoMessage(tr("No Records Found"),
                    tr("There were not any records found for the family name %1. Check your search text, and try "
                       "again.")
                        .arg(FFamilySearch->text()),
                    {}, {}, this);
        return;
    }
    FitColumns(*FFamilies);
    FFamilies->setFocus();
}

// Lists the people of the chosen class or activity in FFamilies, where each line stands for a
// person but carries the family id as well. Picking one then opens the whole family through
// ChooseFamily. With nobody found, the names and lists of the family shown before are emptied too,
// so nothing stale stays on screen.
void TFormAuthInd::ChooseClassActivity()
{
    const TWaitCursor hourglass;
    FFamilies->clear();
    const QVariantList group = FClassAct->currentData().toList();
    // With no entry chosen, currentData() is invalid and toList() gives an empty list, so the
    // method stops after emptying the families.
    if (group.size() != 2)
        return;
    const QList<TPersonLine> people =
        LoadClassActivityMembers(FServices.Grids.Data, {.TblName = group[0].toString(), .TblID = group[1].toString()},
                                 FServices.Grids.Config.UsePreferredName);
    for (const TPersonLine& person : people) {
        auto* item = new QTreeWidgetItem(FFamilies, {person.Name});
        item->setData(0, IndIDRole, person.IndID);
        item->setData(0, FamilyIDRole, person.FamilyID);
    }
    if (people.isEmpty()) {
        FFamilyName->clear();
        FMemberName->clear();
        FMembers->clear();
        FAuthorized->clear();
        return;
    }
    FitColumns(*FFamilies);
    FFamilies->setFocus();
}

// Clears what depends on the family, then fills the members again. The family id set here only
// serves to load them: ChooseMember, called at the end, clears it and sets it again from the
// current member. Without a current member it stays empty, and then LoadAuthorized and
// AuthorizeHeadAndSpouse neither load nor write.
void TFormAuthInd::ChooseFamily()
{
    FSelectedFamilyID.clear();
    FNameSearch->clear();
    FAuthorized->clear();
    FMembers->clear();
    FMemberName->clear();

    const QTreeWidgetItem* entry = FFamilies->currentItem();
    // The current item can outlast its selection, for instance while the list is being emptied, so
    // both are checked.
    const bool selected = entry && entry->isSelected();
    if (selected) {
        FFamilyName->setText("  " + entry->text(0));
        FSelectedFamilyID = entry->data(0, FamilyIDRole).toString();
        // An entry without a family id leaves the member list empty instead of being looked up
        // with a blank id.
        if (!FSelectedFamilyID.isEmpty()) {
            for (const TPersonLine& member :
                 LoadFamilyMembers(FServices.Grids.Data, FSelectedFamilyID, FServices.Grids.Config.UsePreferredName)) {
                QTreeWidgetItem* item = AddPersonLine(*FMembers, member);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // Giving a check state is what makes Qt draw the box. The boxes start unticked, so
                // AuthorizeTagged acts on members the user ticked and not on the one that is
                // merely current.
                item->setCheckState(0, Qt::Unchecked);
            }
            FitColumns(*FMembers);
        }
    } else {
        FFamilyName->clear();
    }
    ChooseMember();
    // Depends on the family alone and not on a selected adult; RemoveIndividuals returns by itself
    // when no line is selected.
    FRemove->setEnabled(selected && FServices.Rights.bRemoveAuth);
}

// Takes both ids from the member's own line, so they describe the same person, and loads the
// adults authorized for that person. The ids are cleared first, so that a list without a current
// member leaves none behind for a later write.
void TFormAuthInd::ChooseMember()
{
    FSelectedIndividualID.clear();
    FSelectedFamilyID.clear();
    FAuthorized->clear();
    const QTreeWidgetItem* member = FMembers->currentItem();
    if (!member) {
        FMemberName->clear();
        return;
    }
    FMemberName->setText("  " + member->text(0));
    FSelectedIndividualID = member->data(0, IndIDRole).toString();
    FSelectedFamilyID = member->data(0, FamilyIDRole).toString();
    LoadAuthorized();
}

// Runs after a change of member and after authorizing, so the list shows what the database now
// holds. It needs both ids and leaves the list empty if one is missing.
void TFormAuthInd::LoadAuthorized()
{
    FAuthorized->clear();
    if (FSelectedIndividualID.isEmpty() || FSelectedFamilyID.isEmpty())
        return;
    for (const TPersonLine& person : LoadAuthorizedForPerson(
             FServices.Grids.Data, FSelectedIndividualID, FSelectedFamilyID, FServices.Grids.Config.UsePreferredName)) {
        // The selected member's id is stored beside the listed person's own id. RemoveIndividuals
        // thus gets both halves of the pair from the line itself and need not ask FMembers for an
        // id.
        AddPersonLine(*FAuthorized, person)->setData(0, AdultIDRole, FSelectedIndividualID);
    }
    FitColumns(*FAuthorized);
}

// Authorising and withdrawing

void TFormAuthInd::AuthorizeHeadAndSpouse()
{
    // Without a chosen member there is no family id, and the call ends silently. The right is
    // checked after that, so no refusal appears when there is nothing to do.
    if (FSelectedFamilyID.isEmpty() || !RequireRight(FServices.Rights.bAuthHeadSpouse, this))
        return;

    // Stays at Keep unless the user agrees to restore. Answering No does not cancel the whole
    // step: the authorization goes on with Keep. The question appears only when withdrawn pairs
    // exist.
    TWithdrawnPairs withdrawn = TWithdrawnPairs::Keep;
    if (const QList<TNamedPair> pairs = WithdrawnHeadAndSpousePairs(FServices.Grids.Data, FSelectedFamilyID);
        !pairs.isEmpty()) {
        QStringList lines;
        for (const TNamedPair& pair : pairs)
            lines << tr("%1 for %2").arg(pair.Adult, pair.Person);
        const int answer = ConfirmYesNo(
            tr("Withdrawn Authorizations"),
            tr("These authorizations were withdrawn:\n%1\nDo you want to restore them?").arg(lines.join('\n')), {},
            this, tr("Yes"), tr("No"));
        if (answer == FirstButton)
            withdrawn = TWithdrawnPairs::Restore;
    }
    // The namespace is needed because this method hides the free function of the same name. The
    // list is loaded again after success and failure alike.
    if (!checkin::AuthorizeHeadAndSpouse(FServices.Grids.Data, FSelectedFamilyID, withdrawn))
        ShowAuthorizationFailed(this);
    LoadAuthorized();
}

// Links each tagged adult with each ticked member, so several members can be handled in one go,
// whichever of them is current. Both sides need at least one entry, and the names are collected
// first so that the question can spell out who is linked with whom.
void TFormAuthInd::AuthorizeTagged()
{
    const TGridModel& model = FGrid->Model();
    // The shown order makes the names in the question follow the grid as the user sees it.
    const std::vector<int> tagged = model.TaggedRecords(TRowOrder::Shown);
    const QList<QTreeWidgetItem*> members = CheckedItems(*FMembers);
    const QString title = tr("Authorize Tagged Individuals");
    if (tagged.empty() || members.isEmpty()) {
        InfoMessage(title,
                    tr("You must tag at least 1 family member and at least 1 individual to link them for "
                       "authorization."),
                    {}, {}, this);
        return;
    }

    QStringList individuals;
    for (const int record : tagged)
        individuals << FPeople.FullName(record);
    const QString memberNames = Captions(members).join(", ");
    const QString individualNames = individuals.join(", ");
    if (ConfirmYesNo(title, tr("Are you sure you want to authorize\n%1\nfor\n%2?").arg(individualNames, memberNames),
                     tr("Once authorized\n%1\nwill be allowed to check in/out\n%2.").arg(individualNames, memberNames),
                     this, tr("Yes"), tr("No"))
        != FirstButton)
        return;

    // Builds the full cross product: 2 tagged adults and 3 ticked members give 6 pairs. Each pair
    // holds the member's id first and the grid key of the adult second; swapping them would
    // reverse who is authorized for whom.
    QList<TIDPair> pairs;
    for (const int record : tagged) {
        for (const QTreeWidgetItem* member : members)
            pairs.append({member->data(0, IndIDRole).toString(), model.Key(record)});
    }
    // All pairs go to the database in one call. On failure the method leaves here with tags and
    // ticks untouched, so the user can try again without choosing anew. After success the results
    // are cleared, while the members keep their ticks.
    if (!AuthorizePairs(FServices.Grids.Data, pairs))
        return ShowAuthorizationFailed(this);
    LoadAuthorized();
    ClearResults();
}

// Withdraws the selected lines one by one, so some can succeed while others fail. Written lines
// vanish at once without a reload, and the rest stay in the list and are named in one message at
// the end.
void TFormAuthInd::RemoveIndividuals()
{
    const QList<QTreeWidgetItem*> selected = SelectedItems(*FAuthorized);
    if (selected.isEmpty() || !RequireRight(FServices.Rights.bRemoveAuth, this))
        return;

    const QString member = FMembers->currentItem() ? FMembers->currentItem()->text(0) : QString();
    const QString names = Captions(selected).join(", ");
    if (ConfirmYesNo(tr("Remove Authorized Individual"),
                     tr("Are you sure you want to remove\n%1\nfrom the authorized individuals list?").arg(names),
                     tr("Once removed,\n%1\nwill not be authorized for %2.").arg(member, names), this, tr("Yes"),
                     tr("No"))
        != FirstButton)
        return;

    QList<QTreeWidgetItem*> kept;
    for (QTreeWidgetItem* item : selected) {
        // Deleting a tree item also takes it out of its list. The items were gathered beforehand,
        // so the shrinking list does not disturb the loop. With 3 selected and the second refused,
        // two lines vanish and only that one lands in kept.
        if (SetAuthorization(FServices.Grids.Data, item->data(0, IndIDRole).toString(),
                             item->data(0, AdultIDRole).toString(), false))
            delete item;
        else
            kept << item;
    }
    if (!kept.isEmpty()) {
        InfoMessage(tr("Authorization Failed"),
                    tr("%1 is still authorized for %2.").arg(member, Captions(kept).join(", ")), {}, {}, this);
    }
}

// Finding the adults to authorise

void TFormAuthInd::SetSearchBy(TSearchBy by)
{
    // FSearchBy steers both SearchIndividuals and PreviewKey, so it has to change together with
    // the visible controls. In barcode mode the text box and its button disappear, because the
    // person then comes from a scan through ProcessScan.
    FSearchBy = by;
    const bool typed = by != TSearchBy::Barcode;
    FNameSearch->setVisible(typed);
    FSearch->setVisible(typed);
    if (by == TSearchBy::NameEnv)
        FNameTitle->setText(tr("Name / Env#:"));
    else if (by == TSearchBy::Phone)
        FNameTitle->setText(tr("Phone:"));
    else
        FNameTitle->setText(tr("Scan a barcode to Authorize an individual."));
    // The prompt takes the room of the hidden box, rather than the buttons beside it.
    FNameTitle->setSizePolicy(typed ? QSizePolicy::Preferred : QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Only a visible box can take the focus, so barcode mode skips this.
    if (typed)
        FNameSearch->setFocus();
}

void TFormAuthInd::SearchIndividuals()
{
    // FSearching drops a second request that arrives while the first is still loading. The guard
    // below resets it on each way out, an exception included, so a failed search cannot block
    // later ones.
    if (FSearching || !RequireRight(FServices.Rights.bAuthOther, this))
        return;
    FSearching = true;
    const auto done = qScopeGuard([this] { FSearching = false; });

    const TVXData& data = FServices.Grids.Data;
    const TSearchScope scope{.IncludeInactive = FIncludeInactive->isChecked()};
    const QString text = FNameSearch->text();
    // Stays empty when a name search has only blanks, and then the results on screen are left as
    // they are. The blank test uses trimmed text, but the query gets the text as typed.
    std::optional<TRecordQuery> query;
    if (FSearchBy == TSearchBy::NameEnv && !text.trimmed().isEmpty())
        query = PrepareNameSearchQuery(data, text, scope);
    else if (FSearchBy == TSearchBy::Phone)
        query = PreparePhoneSearchQuery(data, text, scope);
    else if (FSearchBy == TSearchBy::Barcode)
        query = PrepareIndIDSearchQuery(data, text, scope);
    if (!query)
        return;

    {
        // This scope closes the wait display as soon as the rows are loaded, before the count is
        // shown.
        const TWaitScope waiting(FServices.Grids.Wait, {.Caption = tr("Searching"),
                                                        .TextLine1 = tr("Searching, please wait..."),
                                                        .ParentForm = this,
                                                        .BarStyle = TWaitBarStyle::Marquee});
        FPeople.LoadGrid(*query);
    }
    // Tags decide who gets authorized, so fresh results start with none.
    FGrid->Model().TagAll(TTagMode::Untag);
    ShowResultCount();
}

// Puts the search title back as well, because the old record count would no longer fit the emptied
// grid.
void TFormAuthInd::ClearResults()
{
    FPeople.ClearGridData();
    FResults->setTitle(SearchTitle());
}

// Zero has a wording of its own, while 12 rows give "Search Results - Records Found: 12".
void TFormAuthInd::ShowResultCount()
{
    const int count = FGrid->Model().RecordCount();
    FResults->setTitle(count == 0 ? tr(" Search Results - No Records Found: ")
                                  : tr(" Search Results - Records Found: %1").arg(count));
}

void TFormAuthInd::SelectFields()
{
    // A false result leaves tags and title alone. After a true one the tags are dropped and the
    // count is shown again, as after a search.
    if (!FPeople.SelectFields())
        return;
    FGrid->Model().TagAll(TTagMode::Untag);
    ShowResultCount();
}

// Returns true for a key it has dealt with and false for one it leaves alone. In barcode mode keys
// with text go to the scan parser, one press at a time. In the other modes only Enter matters, and
// only while the name box has the focus.
bool TFormAuthInd::PreviewKey(const QKeyEvent& key)
{
    if (FSearchBy == TSearchBy::Barcode) {
        // The family's name is still typed in its own box, and Tab still moves on: no scan holds one.
        const bool moves = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        // Keys without text, such as Shift or the arrows, have nothing to hand to the parser.
        // While a text box has the focus the characters are typing, and without the right to
        // authorize others nothing is collected.
        if (!FServices.Rights.bAuthOther || key.text().isEmpty() || moves || qobject_cast<QLineEdit*>(focusWidget()))
            return false;
        // Set before the key is handed over, because a scan result names its receiver and
        // ProcessScan ignores those meant for other windows.
        FServices.Config.ActiveFormType = TActiveFormType::aftAuthInd;
        RunAction(this, [&] { FServices.ScanKey(key.text()); });
        return true;
    }
    if (focusWidget() != FNameSearch || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
        return false;
    // Enter counts as dealt with even when the box is empty or the right is missing; then it
    // simply starts no search.
    if (FServices.Rights.bAuthOther && !FNameSearch->text().isEmpty())
        SearchIndividuals();
    return true;
}

// Puts the scanned person into the same grid as a typed search, with the same inactive filter, so
// the result can be tagged and authorized in the same way. A failed scan, another kind of scan and
// an empty result all end in the same message.
void TFormAuthInd::ProcessScan(const TScanOutcome& scan)
{
    // A scan for another window, or one made without the right, is passed over without a message.
    if (scan.Receiver != TActiveFormType::aftAuthInd || !FServices.Rights.bAuthOther)
        return;
    const auto notFound = [this] { InfoMessage(tr("Search Failed"), tr("Your family was not found."), {}, {}, this); };
    // A key fob leaves the id of whoever was read before it.
    if (scan.Kind != TScanKind::PersonBarcode || !scan.Succeeded())
        return notFound();
    FPeople.LoadGrid(PrepareIndIDSearchQuery(FServices.Grids.Data, scan.ReturnData,
                                             {.IncludeInactive = FIncludeInactive->isChecked()}));
    FGrid->Model().TagAll(TTagMode::Untag);
    ShowResultCount();
    if (FGrid->Model().RecordCount() == 0)
        notFound();
}

// Claims scans again when the window becomes active, since another window may have set
// ActiveFormType for itself in the meantime. The event still goes to the base class, so normal
// activation carries on.
bool TFormAuthInd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FServices.Config.ActiveFormType = TActiveFormType::aftAuthInd;
    return TCustomCheckInForm::event(event);
}

// The form is a temporary that lives until ShowModal returns; its destructor then saves the grid
// layout.
void ShowManageAuthorization(const TAuthorizationServices& services, QWidget* owner)
{
    TFormAuthInd(services, owner).ShowModal();
}

} // namespace harbane::checkin
