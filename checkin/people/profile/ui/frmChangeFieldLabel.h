#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/lists/ciValueList.h"

namespace harbane::checkin {

/// Gives a field another caption, or its own back. It ends with mrOk when that has been stored.
class TFormChangeFieldLabel : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormChangeFieldLabel(const TFieldContext& context, int fieldID, QWidget* owner);
};

/// True when the dictionary has a new caption for the field.
bool ShowChangeFieldLabel(const TFieldContext& context, int fieldID, QWidget* owner);

} // namespace harbane::checkin
