/*
 * Shows the events of a person's visits in a grid and prints that grid on request.
 * BuildHistoryColumns names the fields that LoadCheckInHistory selects, so a field renamed in the
 * query has to be renamed here too. LoadData replaces the rows for another person, while the
 * columns are set once in the constructor.
 */
#include "checkin/people/profile/settings/ui/ciCheckInHistoryFrame.h"

#include "checkin/frame/gridview/ui/ciGridView.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/profile/settings/ciCheckInSettings.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QPushButton>

namespace harbane::checkin {
namespace {

TGridColumns BuildHistoryColumns()
{
    // A free function has no tr of its own, and going through the class keeps the texts in its
    // translation context.
    const auto tr = [](const char* text) { return TCheckInHistoryFrame::tr(text); };
    const auto dayName = [](const TRecord& visit) -> QVariant {
        // An event without a day gets an empty cell instead of a weekday's name.
        return visit.IsNull("eventday") ? QString() : WeekdayName(visit.FieldAsInteger("eventday"));
    };
    return {
        {"checkedin", tr("Checked In Date\\Time"), TColumnKind::DateTime},
        {"checkedout", tr("Checked Out Date\\Time"), TColumnKind::DateTime},
        {"kioskname", tr("Check In Kiosk")},
        {"kioskcheckout", tr("Check Out Kiosk")},
        {"kiosknote", tr("Kiosk Note")},
        {"eventdesc", tr("Event")},
        {"starttime", tr("Event Start")},
        {"endtime", tr("Event End")},
        {.Name = "eventday", .Caption = tr("Event Day"), .Value = dayName},
        {"roomname", tr("Room")},
        {"description", tr("Room Description")},
    };
}

} // namespace

TCheckInHistoryFrame::TCheckInHistoryFrame(TVXData& data, QWidget* parent)
    : QWidget(parent), FData(data), FGrid(Named<TGrid>("history"))
{
    auto* print = Named<QPushButton>("printHistory", Icon("printer"), tr("Print"));
    FGrid->SetLook(ThemeGridLook());
    FGrid->Model().SetColumns(BuildHistoryColumns());
    FGrid->FitColumns();
    SetContent(this, Column{Grow(FGrid), Buttons{print}});

    OnClick(print, [this] {
        // The title is translated at each click, and the record count is read then too, so both
        // fit the rows shown at that moment.
        const QString title = tr("Check In History Log");
        PrintGrid(title, title, FGrid->Model().RecordCount(), *FGrid);
    });
}

void TCheckInHistoryFrame::LoadData(const QString& indID)
{
    // Clearing first means that a query that throws leaves an empty grid, not the visits of the
    // person before.
    ClearData();
    FGrid->Model().Load(LoadCheckInHistory(FData, indID));
    FGrid->FitColumns();
}

void TCheckInHistoryFrame::ClearData()
{
    FGrid->Model().Clear();
}

} // namespace harbane::checkin
