#pragma once

#include "cloud/uRDBLogin.h"

class QWidget;

namespace harbane::cloud {

/// The login's questions and notices, as the library's windows and task messages.
class TCloudDialogs : public TCloudPrompts
{
public:
    explicit TCloudDialogs(QWidget* owner = nullptr) : FOwner(owner) {}

    std::optional<TCustomerCredentials> AskForCredentials(const TCustomerCredentials& shown) override;
    std::optional<int> ChooseDatabase(const QString& title, const QList<TCloudDatabase>& rows) override;
    void Tell(TCloudNotice notice, const QString& detail = {}) override;

private:
    QWidget* FOwner;
};

} // namespace harbane::cloud
