#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

namespace harbane {
class TVXData;
class TWaitSystem;
} // namespace harbane

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace harbane::checkin {

/// Authorises heads of household and spouses, and everybody of a chosen age, for the members of their families.
class TFormBulkAuth : public TVXForm
{
    Q_OBJECT

public:
    TFormBulkAuth(TVXData& data, TWaitSystem& wait, QWidget* owner);

private:
    void UpdateControls();
    void Process();

    TVXData& FData;
    TWaitSystem& FWait;
    QCheckBox* FHeadsAndSpouses;
    QCheckBox* FByAge;
    QLineEdit* FAge;
    QPushButton* FProcess;
};

void ShowAutoAuthorize(TVXData& data, TWaitSystem& wait, QWidget* owner);

} // namespace harbane::checkin
