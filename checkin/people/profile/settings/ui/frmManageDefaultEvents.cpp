#include "checkin/people/profile/settings/ui/frmManageDefaultEvents.h"

#include "checkin/people/profile/settings/ui/frmEventMasterList.h"
#include "common/ui/VXActions.h"

#include <QPushButton>

namespace harbane::checkin {

TFormManageDefaultEvents::TFormManageDefaultEvents(TVXData& data, const QString& name,
                                                   const QList<TScheduleLine>& events, QWidget* owner)
    : TCheckInBaseForm(owner)
{
    QLabel* info = PlainLabel(name.isEmpty() ? tr("Search for events to add as a default.")
                                             : tr("Search for events to add as a default for %1.").arg(name));
    auto* add = Named<QPushButton>("add", tr("&Add Event(s)"));
    auto* remove = Named<QPushButton>("remove", tr("&Remove Event"));
    auto* save = Named<QPushButton>("save", tr("Save"));
    auto* cancel = Named<QPushButton>("cancel", tr("Cancel"));
    QTreeWidget* view = FList.View();
    view->setAccessibleName(info->text());
    FList.SetLines(events);
    remove->setEnabled(false);

    setWindowTitle(tr("Manage Default Events"));
    SetDefaultSize({600, 380});
    SetContent(Column{info, Grow(view), Row{add, remove, Stretch(), save, cancel}});
    SetShowSizeGrip(true);

    connect(view, &QTreeWidget::itemSelectionChanged, remove,
            [view, remove] { remove->setEnabled(!view->selectedItems().isEmpty()); });
    OnClick(add, [this, &data, name] {
        if (const auto chosen = ChooseEvents(data, name, Events(), this))
            FList.SetLines(*chosen);
    });
    OnClick(remove, [this] { FList.RemoveSelected(); });
    OnClick(save, [this] { done(mrOk); });
    OnClick(cancel, [this] { done(mrCancel); });
}

std::optional<QList<TScheduleLine>> ManageDefaultEvents(TVXData& data, const QString& name,
                                                        const QList<TScheduleLine>& events, QWidget* owner)
{
    TFormManageDefaultEvents form(data, name, events, owner);
    if (form.ShowModal() != mrOk)
        return {};
    return form.Events();
}

} // namespace harbane::checkin
