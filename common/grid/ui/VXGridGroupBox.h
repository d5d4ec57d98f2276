#pragma once

#include "common/grid/VXGridModel.h"

#include <QFrame>

namespace harbane {

/// The strip above a grid that shows what it is grouped by. A click on a column there reverses its groups.
class TGridGroupBox : public QFrame
{
    Q_OBJECT

public:
    explicit TGridGroupBox(TGridModel& model);

private:
    void Fill();
    QWidget* MakeChip(qsizetype level);

    TGridModel& FModel;
    QList<TSortKey> FGroups;
    QWidget* FContent = nullptr;
};

} // namespace harbane
