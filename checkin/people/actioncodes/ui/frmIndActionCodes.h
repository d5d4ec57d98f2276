#pragma once

#include "checkin/frame/grids/ui/ciGridLoader.h"
#include "checkin/people/actioncodes/ciActionCodeSystem.h"

#include <QWidget>

class QListWidget;
class QPushButton;
class QTreeWidget;

namespace harbane {
class TVXForm;
}

namespace harbane::checkin {

struct TRights;

/// The "Assign" page: who has which codes, and the way to give a person theirs.
class TFormIndActionCodes : public QWidget
{
    Q_OBJECT

public:
    TFormIndActionCodes(TActionCodeSystem& codes, const TGridSources& sources, const TRights& rights, TVXForm& host);

    void LoadIndividuals();

private:
    void ShowCodes();
    void UpdateButtons();
    void Assign();
    void Change();

    TActionCodeSystem& FCodes;
    const TGridSources FSources;
    const TRights& FRights;
    QListWidget* FIndividuals;
    QTreeWidget* FCodeList;
    QPushButton* FAssign;
    QPushButton* FChange;
};

} // namespace harbane::checkin
