#include "checkin/people/profile/settings/ui/frmEventMasterList.h"

#include "common/ui/VXActions.h"
#include "common/ui/controls/VXListItems.h"

#include <QPushButton>

namespace harbane::checkin {

TFormEventMasterList::TFormEventMasterList(const QString& name, const QList<TScheduleLine>& schedule,
                                           const QList<TScheduleLine>& chosen, QWidget* owner)
    : TCheckInBaseForm(owner)
{
    QLabel* info = PlainLabel(name.isEmpty() ? tr("Check the events you want to add.")
                                             : tr("Check the events you want to add for %1.").arg(name));
    auto* save = Named<QPushButton>("save", tr("Save"));
    auto* cancel = Named<QPushButton>("cancel", tr("Cancel"));
    QTreeWidget* view = FList.View();
    view->setAccessibleName(info->text());

    FList.SetLines(schedule);
    for (int row = 0; row < schedule.size(); ++row) {
        const bool isChosen = std::ranges::count(chosen, schedule[row].EventID, &TScheduleLine::EventID) > 0;
        view->topLevelItem(row)->setCheckState(0, isChosen ? Qt::Checked : Qt::Unchecked);
    }

    setWindowTitle(tr("Check In Events"));
    SetDefaultSize({660, 440});
    SetContent(Column{info, Grow(view), Buttons{save, cancel}});
    SetShowSizeGrip(true);

    const auto updateSave = [view, save] { save->setEnabled(AnyListItemChecked(*view)); };
    updateSave();
    connect(view, &QTreeWidget::itemChanged, save, updateSave);
    OnClick(save, [this] { done(mrOk); });
    OnClick(cancel, [this] { done(mrCancel); });
}

QList<TScheduleLine> TFormEventMasterList::CheckedEvents() const
{
    QList<TScheduleLine> events;
    for (int row = 0; row < FList.Lines().size(); ++row) {
        if (FList.View()->topLevelItem(row)->checkState(0) == Qt::Checked)
            events.append(FList.Lines()[row]);
    }
    return events;
}

std::optional<QList<TScheduleLine>> ChooseEvents(TVXData& data, const QString& name, const QList<TScheduleLine>& chosen,
                                                 QWidget* owner)
{
    TFormEventMasterList form(name, LoadAllEventSchedules(data), chosen, owner);
    if (form.ShowModal() != mrOk)
        return {};
    return form.CheckedEvents();
}

} // namespace harbane::checkin
