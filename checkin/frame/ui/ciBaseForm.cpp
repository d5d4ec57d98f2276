/*
 * Gives Check-In's windows a shared settings file and themed switches, and supplies weekday and
 * printer names.
 */
#include "checkin/frame/ui/ciBaseForm.h"

#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXFolders.h"
#include "common/system/printing/VXPrinters.h"
#include "common/ui/controls/VXMetroSwitch.h"

#include <QLocale>

namespace harbane::checkin {

TCustomCheckInForm::TCustomCheckInForm(QWidget* owner) : TVXForm(owner)
{
    SetFormSizeINI(CheckInSettingsFolder() + "rq2forms.ini");
}

void TCustomCheckInForm::showEvent(QShowEvent* event)
{
    const QColor text = AppStyle().Colors().ThemeTextColor;
    for (auto* control : findChildren<TVXMetroSwitch*>())
        control->SetColors({{TColorRole::TextChecked, text}, {TColorRole::TextUnchecked, text}});
    TVXForm::showEvent(event);
}

QString WeekdayName(int index)
{
    if (index < 0 || index > 6)
        return {};
    // Qt counts Monday as 1 and Sunday as 7, so only 0 needs translating; 3 is Wednesday as it
    // stands. The C locale keeps the names English on any system.
    return QLocale::c().dayName(index == 0 ? Qt::Sunday : index);
}

QStringList PrinterList()
{
    return PrinterNames();
}

} // namespace harbane::checkin
