#include "checkin/people/profile/settings/ui/frmManageIndAuth.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QPushButton>

namespace harbane::checkin {

TFormManageIndAuth::TFormManageIndAuth(const TCheckInFrameContext& context, const QString& name,
                                       const QString& familyID, const QList<TPersonLine>& people, QWidget* owner)
    : TCheckInBaseForm(owner), FContext(context), FIndividualName(name), FFamilyID(familyID)
{
    QLabel* info = PlainLabel(name.isEmpty() ? tr("Search for individuals to authorize.")
                                             : tr("Search for individuals whom %1 may check in and out.").arg(name));
    auto* search = Named<QPushButton>("search", tr("&Search for Individual(s)"));
    auto* remove = Named<QPushButton>("remove", tr("&Remove Individual(s)"));
    auto* save = Named<QPushButton>("save", tr("Save"));
    auto* cancel = Named<QPushButton>("cancel", tr("Cancel"));
    QTreeWidget* view = FList.View();
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setAccessibleName(info->text());
    FList.SetLines(people);
    remove->setEnabled(false);

    setWindowTitle(tr("Manage Authorized Individuals"));
    SetDefaultSize({640, 400});
    SetContent(Column{info, Grow(view), NewOutsiderNote(), Row{search, remove, Stretch(), save, cancel}});
    SetShowSizeGrip(true);
    search->setVisible(bool(context.Services.SearchIndividualID));

    connect(view, &QTreeWidget::itemSelectionChanged, remove,
            [view, remove] { remove->setEnabled(!view->selectedItems().isEmpty()); });
    OnClick(search, [this] { Search(); });
    OnClick(remove, [this] { Remove(); });
    OnClick(save, [this] { done(mrOk); });
    OnClick(cancel, [this] { done(mrCancel); });
}

void TFormManageIndAuth::Search()
{
    if (!RequireRight(FContext.Rights.bAuthOther, this))
        return;
    if (const auto indID = FContext.Services.SearchIndividualID(this))
        AddAuthorizedPerson(*indID);
}

void TFormManageIndAuth::AddAuthorizedPerson(const QString& indID)
{
    if (const auto listed = std::ranges::find(People(), indID, &TPersonLine::IndID); listed != People().end()) {
        FList.View()->setCurrentItem(FList.View()->topLevelItem(int(listed - People().begin())));
        return;
    }

    const QString adult = FIndividualName.isEmpty() ? tr("the new individual") : FIndividualName;
    if (ConfirmYesNo(tr("Authorize Individual"),
                     tr("Are you sure you want to authorize %1 to check this person in and out?").arg(adult), {}, this)
        != FirstButton)
        return;

    const auto person = LoadPersonToAuthorize(FContext.Data, indID, FFamilyID, FContext.Config.UsePreferredName);
    if (!person)
        throw EError(tr("This individual is no longer in the database."));
    FList.Append(*person);
}

void TFormManageIndAuth::Remove()
{
    if (RequireRight(FContext.Rights.bRemoveAuth, this))
        FList.RemoveSelected();
}

std::optional<QList<TPersonLine>> ManageAuthorizedPeople(const TCheckInFrameContext& context, const QString& name,
                                                         const QString& familyID, const QList<TPersonLine>& people,
                                                         QWidget* owner)
{
    TFormManageIndAuth form(context, name, familyID, people, owner);
    if (form.ShowModal() != mrOk)
        return {};
    return form.People();
}

} // namespace harbane::checkin
