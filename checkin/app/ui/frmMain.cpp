/*
 * Opens at 1024 by 750 pixels and shows the configured ChurchName centred across the window.
 */
#include "checkin/app/ui/frmMain.h"

#include "checkin/app/ui/ciLoader.h"
#include "common/ui/VXLayout.h"

namespace harbane::checkin {

TFormCheckInMain::TFormCheckInMain(TLoader& loader) : FLoader(loader)
{
    resize(1024, 750);
    SetContent(this, Column{Align(FLoader.AppConfig.ChurchName, Qt::AlignCenter)});
}

} // namespace harbane::checkin
