/*
 * Runs the dialogs that enter visitors one after another: the kind of visitor, the first profile,
 * further members, and authorization. AddNewVisitor picks the path for a new household or an
 * existing family, and TVisitorEntry carries it out. The family ID of the first step ties the
 * later ones together. Each question goes through Ask, which answers no after a logout, so the
 * loops end and the remaining steps fall away.
 */
#include "checkin/people/profile/ui/ciNewVisitor.h"

#include "checkin/frame/ciMessageHub.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/profile/ui/frmIndividualProfile.h"
#include "checkin/people/profile/ui/frmVisitorType.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QCoreApplication>

namespace harbane::checkin {
namespace {

struct TSavedVisitor
{
    QString IndID;
    QString FamilyID;
};

// Keeps a reference to the context, so it must not outlive the call that made it.
class TVisitorEntry
{
    Q_DECLARE_TR_FUNCTIONS(TVisitorEntry)

public:
    TVisitorEntry(const TProfileContext& context, QWidget* owner) : FContext(context), FOwner(owner) {}

    bool AddHousehold(std::optional<TActiveFormType> caller) const
    {
        // The head has no family yet, so the ID is empty; the saved profile supplies the one that
        // the other members join.
        const auto head = AddProfile(TVisitorType::vtHead, {});
        if (!head)
            return false;

        while (AskAddAnotherMember()) {
            if (AddAnotherMember(head->FamilyID) == TVisitorType::vtSpouse)
                UpdateFamilyNames(head->FamilyID);
        }
        // Authorize comes first, so it is offered even without a caller. Check-in is offered only
        // after the authorization was stored.
        if (Authorize(head->FamilyID) && caller
            && Ask(tr("Start Check-In"), tr("Do you want to start checking in with this new family?"), {}, tr("Yes"),
                   tr("No")))
            emit FContext.Hub.ScanResult({*caller, TScanKind::PersonBarcode, head->IndID});
        return true;
    }

    bool AddToFamily(TVisitorType type) const
    {
        // A search that ends without a family gives an empty ID, and nothing is entered.
        const QString familyID = SearchFamilyID(FContext.ForGrids(), FOwner).value_or(QString());
        if (familyID.isEmpty() || !AddProfile(type, familyID))
            return false;

        if (type == TVisitorType::vtSpouse)
            UpdateFamilyNames(familyID);
        while (AskAddAnotherMember())
            AddAnotherMember(familyID);
        // The result is not needed: the person is already saved, so the answer stays true even if
        // authorization is declined or fails.
        Authorize(familyID);
        return true;
    }

private:
    /// A logout closes the open window, and must not leave the next one to whoever comes by.
    bool LoggedIn() const { return FContext.Config.LoginState == TLoginState::lsLoggedIn; }

    bool Ask(const QString& title, const QString& question, const QString& content, const QString& yes,
             const QString& no) const
    {
        // The login is tested first, so no dialog opens after a logout. Closing the question in
        // any way but the first button counts as no.
        return LoggedIn() && ConfirmYesNo(title, question, content, FOwner, yes, no) == FirstButton;
    }

    std::optional<TSavedVisitor> AddProfile(TVisitorType type, const QString& familyID) const
    {
        FContext.ProfileLoader.ClearIDList();
        TFormIndividualProfile form(FContext, FOwner);
        form.StartNewVisitorProfile(type, familyID);
        form.ShowModal();
        // A form that is still in emNew after closing was never saved. The IDs are copied out
        // because the form is destroyed on return.
        if (form.EditMode() == TEditMode::emNew)
            return std::nullopt;
        return TSavedVisitor{form.IndividualID(), form.FamilyID()};
    }

    bool AskAddAnotherMember() const
    {
        return Ask(tr("Choose Guardian"), tr("Do you want to add another family member?"), {},
                   tr("Yes, I want to add additional family members."), tr("No, not at this time."));
    }

    std::optional<TVisitorType> AddAnotherMember(const QString& familyID) const
    {
        const auto type = ShowMemberTypeDialog(FOwner);
        if (type)
            AddProfile(*type, familyID);
        // This is the type that was chosen, not a sign that the person was saved.
        return type;
    }

    void UpdateFamilyNames(const QString& familyID) const
    {
        // After a logout nothing is written and no message appears.
        if (LoggedIn() && !FContext.SaveEngine().UpdateFamilyNames(familyID))
            InfoMessage(tr("Family Names"), tr("The family's names could not be updated."), {}, {}, FOwner);
    }

    /// True when the user wanted it and it was stored. A parent who was barred stays barred.
    bool Authorize(const QString& familyID) const
    {
        if (!Ask(tr("Authorize Family Head and Spouse"),
                 tr("Do you want to automatically authorize the family head and spouse for checking in?"),
                 tr("This is recommended as unauthorized user cannot check in their family members.\n\n"
                    "If you do not authorize now you can authorize later using the \"Manage Authorization\" feature "
                    "of Check-In."),
                 tr("Yes, authorize the head and spouse."),
                 tr("No, do not authorize the head and spouse at this time.")))
            return false;
        if (AuthorizeHeadAndSpouse(FContext.Data, familyID, TWithdrawnPairs::Keep))
            return true;
        InfoMessage(tr("Authorization Failed"), tr("The authorization could not be saved. Nothing was changed."), {},
                    {}, FOwner);
        return false;
    }

    const TProfileContext& FContext;
    // The owner may be destroyed while a dialog is open; the pointer then becomes null instead of
    // dangling.
    const QPointer<QWidget> FOwner;
};

} // namespace

bool AddNewVisitor(const TProfileContext& context, QWidget* owner, std::optional<TActiveFormType> caller)
{
    const auto type = ShowVisitorTypeDialog(owner);
    if (!type)
        return false;
    const TVisitorEntry entry(context, owner);
    return type == TVisitorType::vtHead ? entry.AddHousehold(caller) : entry.AddToFamily(*type);
}

} // namespace harbane::checkin
