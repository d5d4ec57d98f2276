#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/profile/settings/ui/ciSettingsLists.h"

namespace harbane::checkin {

/// Edits the list of the events that one person usually attends. It stores nothing.
class TFormManageDefaultEvents : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormManageDefaultEvents(TVXData& data, const QString& name, const QList<TScheduleLine>& events, QWidget* owner);

    const QList<TScheduleLine>& Events() const { return FList.Lines(); }

private:
    TLineView<TScheduleLine> FList = NewEventView();
};

/// Nothing when the user cancels.
std::optional<QList<TScheduleLine>> ManageDefaultEvents(TVXData& data, const QString& name,
                                                        const QList<TScheduleLine>& events, QWidget* owner);

} // namespace harbane::checkin
