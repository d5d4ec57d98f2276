#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/authorization/ui/ciAuthorizationServices.h"

#include <functional>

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
    /// Writes all of the tagged people's codes or none, and returns which.
    using TChange = std::function<bool(const QList<TPassCodeHolder>&, const std::function<void()>& step)>;
    void ChangeTagged(const QString& waitText, const TChange& change);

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
