#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/lists/ciValueList.h"

namespace harbane::checkin {

/// Gives a field another caption, or its own back. It ends with mrOk when that has been stored.
class TFormChangeFieldLabel : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormChangeFieldLabel(const TFieldContext& context, int fieldID, const QString& currentText,
                          const QString& defaultText, QWidget* owner);

    /// After mrOk.
    const QString& NewText() const { return FNewText; }

private:
    QString FNewText;
};

/// The field's new caption, once it is stored; nothing when the user cancelled.
std::optional<QString> ShowChangeFieldLabel(const TFieldContext& context, int fieldID, const QString& currentText,
                                            const QString& defaultText, QWidget* owner);

} // namespace harbane::checkin
