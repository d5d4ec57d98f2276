#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/profile/settings/ui/ciCheckInFrameContext.h"
#include "checkin/people/profile/settings/ui/ciSettingsLists.h"

namespace harbane::checkin {

/// Edits the list of those whom one person may check in and out. It stores nothing.
class TFormManageIndAuth : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormManageIndAuth(const TCheckInFrameContext& context, const QString& name, const QString& familyID,
                       const QList<TPersonLine>& people, QWidget* owner);

    const QList<TPersonLine>& People() const { return FList.Lines(); }

private:
    void Search();
    void AddAuthorizedPerson(const QString& indID);
    void Remove();

    const TCheckInFrameContext FContext;
    const QString FIndividualName;
    const QString FFamilyID;
    TLineView<TPersonLine> FList = NewAuthorizedView();
};

/// Nothing when the user cancels.
std::optional<QList<TPersonLine>> ManageAuthorizedPeople(const TCheckInFrameContext& context, const QString& name,
                                                         const QString& familyID, const QList<TPersonLine>& people,
                                                         QWidget* owner);

} // namespace harbane::checkin
