#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/profile/settings/ui/ciSettingsLists.h"

namespace harbane::checkin {

/// The whole schedule, in which at least one event has to be checked.
class TFormEventMasterList : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormEventMasterList(const QString& name, const QList<TScheduleLine>& schedule, const QList<TScheduleLine>& chosen,
                         QWidget* owner);

    QList<TScheduleLine> CheckedEvents() const;

private:
    TLineView<TScheduleLine> FList = NewTaggedEventView();
};

/// The events that take the place of `chosen`; nothing when the user cancels.
std::optional<QList<TScheduleLine>> ChooseEvents(TVXData& data, const QString& name, const QList<TScheduleLine>& chosen,
                                                 QWidget* owner);

} // namespace harbane::checkin
