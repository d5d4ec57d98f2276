#pragma once

#include <QWidget>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// The profile's page of a person's finished visits, the newest first.
class TCheckInHistoryFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCheckInHistoryFrame(TVXData& data, QWidget* parent = nullptr);

    void LoadData(const QString& indID);
    void ClearData();
};

} // namespace harbane::checkin
