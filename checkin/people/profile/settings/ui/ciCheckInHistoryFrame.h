#pragma once

#include <QWidget>

namespace harbane {
class TGrid;
class TVXData;
} // namespace harbane

namespace harbane::checkin {

/// The profile's page of a person's finished visits, the newest first.
class TCheckInHistoryFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCheckInHistoryFrame(TVXData& data, QWidget* parent = nullptr);

    void LoadData(const QString& indID);
    void ClearData();

private:
    TVXData& FData;
    TGrid* FGrid;
};

} // namespace harbane::checkin
