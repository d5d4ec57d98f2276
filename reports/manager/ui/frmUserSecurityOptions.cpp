/*
 * Options page of the user security reports: a staff list with check boxes whose ticked accounts
 * decide what the data sets cover. LoadStaff stores each account's record id on its list item, and
 * CreateDataSets reads the ids back from there, so both have to use RecIDRole. Toggling the
 * inactive box refills the list and so discards ticks changed by hand.
 */
#include "reports/manager/ui/frmUserSecurityOptions.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/manager/uUserSecurityReport.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace harbane::reports {
namespace {

constexpr int RecIDRole = Qt::UserRole;

} // namespace

TFormUserSecurityOptions::TFormUserSecurityOptions(const TOptionContext& context, const TReportCategory& category,
                                                   QWidget* parent)
    : TFormBaseOptions(context, category, parent),
      FStaff(Named<QListWidget>("lvStaff")),
      FShowInactive(Named<QCheckBox>("cbShowInactive", tr("Show Inactive Users")))
{
    auto* tagAll = Named<QPushButton>("btnTagStaff", tr("Tag All"));
    auto* reverse = Named<QPushButton>("btnReverseStaff", tr("Reverse Tag"));
    auto* untagAll = Named<QPushButton>("btnUnTagStaff", tr("Untag All"));
    FStaff->setMinimumWidth(300);
    FStaff->setAccessibleName(tr("Staff"));
    AddOptions(Group(tr(" Staff "), Column{Row{tagAll, reverse, untagAll, Stretch()}, Grow(FStaff), FShowInactive}));

    OnClick(tagAll, [this] { TagListItems(*FStaff, TTagMode::TagAll); });
    OnClick(untagAll, [this] { TagListItems(*FStaff, TTagMode::UntagAll); });
    OnClick(reverse, [this] { TagListItems(*FStaff, TTagMode::ReverseTag); });
    OnClick(FShowInactive, [this] { LoadStaff(); });
    // The box starts unticked, so the first fill asks for the list without inactive users.
    LoadStaff();
}

// The report argument is unused; the ticks alone decide. With ids 4, 7 and 9 listed and 7
// unticked, {4, 9} is passed on. When nothing is ticked the vector goes on empty, with no error
// raised here.
TDataSetList TFormUserSecurityOptions::CreateDataSets(const checkin::TReportInfo&)
{
    std::vector<int> chosen;
    for (int row = 0; row < FStaff->count(); ++row)
        if (FStaff->item(row)->checkState() == Qt::Checked)
            chosen.push_back(FStaff->item(row)->data(RecIDRole).toInt());
    return UserSecurityDataSets(FContext.Data, FContext.Config, chosen);
}

void TFormUserSecurityOptions::LoadStaff()
{
    // Also deletes the old items, so no pointer to one may be kept across a reload.
    FStaff->clear();
    for (const TStaffEntry& user : LoadStaffList(FContext.Data, FShowInactive->isChecked())) {
        // Giving the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(
            QString("%1  —  %2  (%3)").arg(user.UserName, user.UserID, user.Active ? tr("Active") : tr("Inactive")),
            FStaff);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state; the flag above lets the user
        // change it.
        item->setCheckState(Qt::Checked);
        item->setData(RecIDRole, user.RecID);
    }
}

} // namespace harbane::reports
