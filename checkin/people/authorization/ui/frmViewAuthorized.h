#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

namespace harbane {
class TGrid;
class TVXData;
class TWaitSystem;
} // namespace harbane

class QLabel;
class QLineEdit;

namespace harbane::checkin {

/// Every authorisation, in force or withdrawn, one line per adult and person, to find, group and print.
class TFormViewAuthorized : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormViewAuthorized(TVXData& data, TWaitSystem& wait, QWidget* owner);
    ~TFormViewAuthorized() override;

    /// Reads the list; the window does so once it is first shown.
    void Load();

private:
    void SetUpGrid();
    void ApplyFind();
    void ClearFind();
    void ResetGrouping();

    TVXData& FData;
    TWaitSystem& FWait;
    TGrid* FGrid;
    QLineEdit* FFind;
    QLabel* FCount;
};

void ShowViewAuthorized(TVXData& data, TWaitSystem& wait, QWidget* owner);

} // namespace harbane::checkin
