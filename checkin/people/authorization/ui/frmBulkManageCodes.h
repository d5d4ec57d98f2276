#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/authorization/ui/ciAuthorizationServices.h"

class QLabel;
class QPushButton;

namespace harbane::checkin {

struct TPassCodeHolder;

/// The adults who may collect somebody, with the ways in which they identify at a kiosk; pass codes for many at once.
class TFormBulkManageCodes : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormBulkManageCodes(const TAuthorizationServices& services, QWidget* owner);

    void Load();

private:
    void SetUpGrid();
    void UpdateCounts();
    void ViewIndividual();
    void AssignPassCodes();
    void UnassignPassCodes();
    void ExportTagged();
    bool Confirm(const QString& title, const QString& instruction, const QString& content);
    QList<TPassCodeHolder> TaggedHolders() const;
    void ShowPassCodesFailed();

    const TAuthorizationServices FServices;
    TGrid* FGrid;
    QPushButton* FView;
    QPushButton* FAssign;
    QPushButton* FUnassign;
    QPushButton* FExport;
    QLabel* FListed;
    QLabel* FTagged;
    QLabel* FUntagged;
};

void ShowManageSelfCheckInMethods(const TAuthorizationServices& services, QWidget* owner);

} // namespace harbane::checkin
