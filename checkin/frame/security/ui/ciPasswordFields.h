#pragma once

#include "checkin/frame/security/ciUserAccounts.h"
#include "common/ui/VXLayout.h"

namespace harbane {
class TPasswordEdit;
class TVXLed;
} // namespace harbane

namespace harbane::checkin {

/// A new password and its confirmation, each with a lamp that is lit when it will do.
class TPasswordFields : public QWidget
{
    Q_OBJECT

public:
    TPasswordFields();

    QString Password() const;
    bool LampsLit() const;

    /// Tells the user when the two differ or are blank.
    bool Validate();

signals:
    void Changed();

private:
    void UpdateLamps();

    TPasswordEdit* FPassword;
    TPasswordEdit* FConfirmation;
    TVXLed* FPasswordLamp;
    TVXLed* FConfirmationLamp;
};

/// A field under its caption, which has the lamp beside it when one is given.
TLayoutItem CaptionedField(const QString& caption, QWidget* field, TVXLed* lamp = nullptr);

/// Tells the user why nothing has changed; silent for Done.
void ExplainAccountChange(TAccountChange change, const QString& email, QWidget* owner);

} // namespace harbane::checkin
