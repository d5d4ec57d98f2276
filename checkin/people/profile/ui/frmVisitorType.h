#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/profile/save/ciProfileChanges.h"

namespace harbane::checkin {

/// Asks whether a new person starts a household, or which place they take in one.
class TFormVisitorType : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormVisitorType(bool offerHousehold, QWidget* owner);

    /// Shows the dialog. Nothing when the user cancels.
    std::optional<TVisitorType> Ask();

private:
    TVisitorType FChosen = TVisitorType::vtNone;
};

inline std::optional<TVisitorType> ShowVisitorTypeDialog(QWidget* owner)
{
    return TFormVisitorType(true, owner).Ask();
}

inline std::optional<TVisitorType> ShowMemberTypeDialog(QWidget* owner)
{
    return TFormVisitorType(false, owner).Ask();
}

} // namespace harbane::checkin
