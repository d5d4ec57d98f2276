#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/lists/ciPersonLists.h"

namespace harbane::checkin {

/// Warns that people of this name are there already. It ends with mrOk when one more is to be added all the same.
class TFormIndFound : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormIndFound(const QList<TAddressLine>& namesakes, QWidget* owner);
};

/// Whether to go on adding this person. It asks only when somebody's names begin so.
[[nodiscard]] bool ConfirmDuplicateIndividual(TVXData& data, const QString& first, const QString& last,
                                              bool usePreferredName, QWidget* owner);

} // namespace harbane::checkin
