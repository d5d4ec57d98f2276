#pragma once

#include "checkin/people/ciCheckInRecord.h"
#include "checkin/people/profile/settings/ui/ciCheckInFrameContext.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace harbane::checkin {

/// The ways in which a person identifies at the kiosk. The two codes wait here until the profile is saved;
/// fingerprints are linked and unlinked at once.
class TIdentificationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TIdentificationPanel(const TCheckInFrameContext& context);

    void ShowInfo(const TPersonCheckInInfo& info);
    /// Empty while the person is not stored, and so cannot have fingerprints.
    void SetStoredPerson(const QString& indID);

    QString PassCode() const;
    QString KeyFobCode() const;

private:
    /// One way to identify. Its field is empty while the person does not have it.
    struct TMethod
    {
        QLineEdit* Field;
        QPushButton* Assign;
        QPushButton* Remove;
    };

    static TMethod NewMethod(const QString& objectName, const QString& assignCaption, const QString& removeCaption);
    /// Shows the method's new value, if there is one.
    void Take(const TMethod& method, const std::optional<QString>& value);
    void UpdateCheckInButtons();

    std::optional<QString> EnterPassCode();
    void LinkFingerprints();
    void UnlinkFingerprints();
    void UnlinkKeyFob();
    bool ConfirmUnassign(const QString& instruction);

    const TCheckInFrameContext FContext;
    const TMethod FPassCode;
    const TMethod FKeyFob;
    const TMethod FFingerprints;
    QString FStoredID;
};

} // namespace harbane::checkin
