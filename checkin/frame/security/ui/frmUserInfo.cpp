/*
 * Shows one account as fields and a tree of rights, and turns them back into a record to save.
 * FUserInfo stays as it was passed in; edits live in the controls until BuildRecord collects them.
 * FNodes ties each tree node to its security item, and it serves both for setting all boxes and
 * for reading them back. Each change to a field runs UpdateControls, which decides whether Save
 * can be pressed. Closing goes through MayDiscard, which may itself start a save.
 */
#include "checkin/frame/security/ui/frmUserInfo.h"

#include "checkin/frame/security/ui/ciPasswordFields.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/text/VXStrings.h"
#include "common/text/VXValidateEmail.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

/// What the membership program has stored may be longer than what can be typed here; it is not cut.
void SetUpField(QLineEdit* field, const QString& hint, const QString& text, int length)
{
    field->setPlaceholderText(hint);
    // Must come before setText, which cuts at the limit. With a limit of 50 and a stored text of
    // 60 characters the field takes max(50, 60) = 60.
    field->setMaxLength(std::max(length, int(text.size())));
    field->setText(text);
}

void SetChecked(QTreeWidgetItem* node, bool checked)
{
    node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// Runs on each change of a node. Unchecking a child raises the same signal for that child, so the
// change travels down through groups within groups. It works one way only: checking a group leaves
// its members alone, and checking a member does not check its group.
void UncheckWithGroup(QTreeWidgetItem* node)
{
    for (int i = 0; i < node->childCount() && node->checkState(0) == Qt::Unchecked; ++i)
        SetChecked(node->child(i), false);
}

} // namespace

TFormUserInfo::TFormUserInfo(TUserAccounts& accounts, TUserRec user, const std::vector<TSecurityItem>& groups,
                             QWidget* owner)
    : TCheckInBaseForm(owner),
      FAccounts(accounts),
      FUserInfo(std::move(user)),
      FEmail(Named<QLineEdit>("edEmail")),
      FName(Named<QLineEdit>("edUsername")),
      FEmailLamp(Named<TVXLed>("ledemail")),
      FNameLamp(Named<TVXLed>("ledusername")),
      FPasswords(new TPasswordFields),
      FRights(Named<QTreeWidget>("tviewSecList")),
      FSave(Named<QPushButton>("btnSave", tr("Save")))
{
    setWindowTitle(IsNewUserProfile() ? tr("Manage User Security")
                                      : tr("User Information for: %1").arg(FUserInfo.UserName));
    SetDefaultSize({860, 680});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    SetUpField(FEmail, tr("Enter the users email"), FUserInfo.EMail, TUserRec::EMailLength);
    SetUpField(FName, tr("Enter the users name"), FUserInfo.UserName, TUserRec::UserNameLength);
    FRights->setHeaderLabels({tr(" Harbane Check-In Security Options"), tr("Description")});
    FRights->setAccessibleName(tr("Security options"));
    FRights->setItemsExpandable(false);
    FRights->setRootIsDecorated(false);
    AddNodes(FRights->invisibleRootItem(), groups);
    // Only nodes that exist are expanded, so this follows AddNodes. The user cannot fold or unfold
    // groups, so whatever stayed closed here would be out of reach.
    FRights->expandAll();
    FRights->resizeColumnToContents(0);

    QLabel* step = PlainLabel(tr("Compelte the new user information."));
    step->setFont(Bold(step->font()));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    auto* tagAll = Named<QPushButton>("btnTagAll", tr("Tag All"));
    auto* untagAll = Named<QPushButton>("btnUnTagAll", tr("Un-tag All"));
    SetContent(Column{
        Row{FSave, cancel, Space(12), step, Stretch()}.Spacing(8),
        Row{Grow(CaptionedField(tr("Email"), FEmail, FEmailLamp)),
            Grow(CaptionedField(tr("Username"), FName, FNameLamp))}
            .Spacing(16),
        FPasswords,
        Grow(FRights),
        Row{tagAll, untagAll, Stretch()}.Spacing(8),
    }
                   .Spacing(12));
    // Visibility is set after SetContent has given the widgets their place: a widget without a
    // parent that is made visible opens as a window of its own.
    step->setVisible(IsNewUserProfile());
    FPasswords->setVisible(FUserInfo.NeedsPassword());
    FEmail->setFocus();

    connect(FEmail, &QLineEdit::textChanged, this, &TFormUserInfo::UpdateControls);
    connect(FName, &QLineEdit::textChanged, this, &TFormUserInfo::UpdateControls);
    connect(FPasswords, &TPasswordFields::Changed, this, &TFormUserInfo::UpdateControls);
    connect(FRights, &QTreeWidget::itemChanged, this, UncheckWithGroup);
    OnClick(tagAll, [this] {
        TagAll(true, tr("Grant Access to All Features"),
               tr("Are you sure you want to grant access to all features of Harbane Check-In?"));
    });
    OnClick(untagAll, [this] {
        TagAll(false, tr("Remove Access to All Features"),
               tr("Are you sure you want to remove access to all features of Harbane Check-In?"));
    });
    OnClick(FSave, [this] { Save(); });
    OnClick(cancel, [this] { reject(); });
    SetCloseQuery([this] { return MayDiscard(); });
    // The fields were filled before their signals were connected, so the lamps and Save need this
    // first run.
    UpdateControls();
}

// Adds a group's node before those of its members, so a group with two items gives three entries
// in FNodes. Each entry holds a copy of its item, as the caller's list is only borrowed.
void TFormUserInfo::AddNodes(QTreeWidgetItem* parent, const std::vector<TSecurityItem>& items)
{
    for (const TSecurityItem& item : items) {
        auto* node = new QTreeWidgetItem(parent, {item.Text, item.Desc});
        if (!item.Items.empty())
            node->setFont(0, Bold(font()));
        // A new account starts with each right checked; an existing one shows what its record
        // grants.
        SetChecked(node, IsNewUserProfile() || FUserInfo.Rights.IsGranted(item.String, item.Position));
        FNodes.emplace_back(node, item);
        AddNodes(node, item.Items);
    }
}

void TFormUserInfo::TagAll(bool granted, const QString& title, const QString& question)
{
    // Any answer but the first leaves the boxes alone. Even when confirmed, the change reaches the
    // account only through Save.
    if (ConfirmYesNo(title, question, {}, this) != FirstButton)
        return;
    for (const auto& [node, item] : FNodes)
        SetChecked(node, granted);
}

void TFormUserInfo::UpdateControls()
{
    FEmailLamp->SetStatus(IsValidEmailAddress(FEmail->text()));
    FNameLamp->SetStatus(!Trim(FName->text()).isEmpty());
    // The password lamps count only when the account needs a password. Otherwise those fields are
    // hidden, and waiting for them would keep Save disabled for good.
    FSave->setEnabled(FEmailLamp->Status() && FNameLamp->Status()
                      && (!FUserInfo.NeedsPassword() || FPasswords->LampsLit()));
}

TUserRec TFormUserInfo::BuildRecord() const
{
    // Starting from the loaded record keeps its id and whatever this form does not show.
    TUserRec user = FUserInfo;
    user.EMail = Trim(FEmail->text());
    user.UserName = Trim(FName->text());
    // The loaded rights are not carried over: each node writes its own, and a right that has no
    // node keeps the value it gets from this constructor.
    user.Rights = TRightsStrings(IsNewUserProfile());
    for (const auto& [node, item] : FNodes)
        user.Rights.SetGranted(item.String, item.Position, node->checkState(0) == Qt::Checked);
    return user;
}

void TFormUserInfo::Save()
{
    const auto save = [this] {
        const TUserRec user = BuildRecord();
        const TAccountChange change = FAccounts.SaveUser(user, FPasswords->Password());
        // Any other result is explained and the form stays open, with the entries still there to
        // correct.
        if (change == TAccountChange::Done)
            done(mrOk);
        else
            ExplainAccountChange(change, user.EMail, this);
    };
    RunAction(this, save, DataErrorMessage(this));
}

bool TFormUserInfo::MayDiscard()
{
    const int answer = ConfirmYesNo(
        tr("Save User Information"),
        tr("Changes have been made to the user information.\n\nDo you want to save the changes before you exit?"), {},
        this, tr("Yes, save the changes"), tr("No, do not save the changes"));
    if (answer == FirstButton && FSave->isEnabled())
        Save();
    else if (answer == FirstButton)
        InfoMessage(tr("Save User Information"), tr("Complete the fields whose lamp is not lit."), {}, {}, this);
    // Only "No" lets the close go on. After "Yes" the answer is false even if the save went well,
    // since Save has then closed the form through done(mrOk); after a failed save it keeps the
    // form open.
    return answer == SecondButton;
}

} // namespace harbane::checkin
