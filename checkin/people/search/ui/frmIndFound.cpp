#include "checkin/people/search/ui/frmIndFound.h"

#include "checkin/people/search/ciPersonSearch.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageIcon.h"

#include <QPushButton>
#include <QTreeWidget>

namespace harbane::checkin {

TFormIndFound::TFormIndFound(const QList<TAddressLine>& namesakes, QWidget* owner) : TCustomCheckInForm(owner)
{
    setWindowTitle(tr("Duplicate Individual"));
    SetDefaultSize({720, 320});
    SetShowSizeGrip(true);
    SetSaveFormSize(true);

    auto* list = Named<QTreeWidget>("lview");
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Duplicated Individual"), tr("Address"), tr("City, State, Zip"), tr("Home Phone")});
    for (int column = 0; const int width : {150, 200, 200, 100})
        list->setColumnWidth(column++, width);
    for (const TAddressLine& person : namesakes) {
        const QString address = person.Address.split('|', Qt::SkipEmptyParts).join(", ");
        new QTreeWidgetItem(list, {person.Name, address, person.CityStateZip, person.Phone});
    }

    auto* yes = Named<QPushButton>("btnYes", tr("Yes"));
    auto* no = Named<QPushButton>("btnNo", tr("No"));
    SetContent(Column{
        Row{new TMessageIcon(TTaskDialogIcon::tiWarning, 48),
            Grow(tr("Duplicate Individual Name Found! \n\nDo you still want to add this new individual."))},
        Grow(list),
        Buttons{yes, no},
    });
    OnClick(yes, [this] { accept(); });
    OnClick(no, [this] { done(mrNo); });
}

bool ConfirmDuplicateIndividual(TVXData& data, const QString& first, const QString& last, bool usePreferredName,
                                QWidget* owner)
{
    const THBQuery namesakes = PrepareDuplicateQuery(first, last).Open(data);
    return namesakes.IsEmpty()
           || TFormIndFound(FillPersonAddressList(namesakes, usePreferredName), owner).ShowModal() == mrOk;
}

} // namespace harbane::checkin
