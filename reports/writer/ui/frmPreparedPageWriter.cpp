#include "reports/writer/ui/frmPreparedPageWriter.h"

#include "reports/writer/uPreparedPageDesign.h"
#include "reports/writer/ui/frmReportWriter.h"

namespace harbane::reports {

std::optional<TPreparedPage> DesignPreparedPage(const TPreparedPage& page, TDesignerHost host, QWidget* owner)
{
    std::optional<TPreparedPage> kept;
    host.PreparedPage = true;
    host.Restrictions.Bits |= PreparedPageRestrictions().Bits;
    // The page has no data and no file: what is saved goes back to the preview.
    host.FileName.clear();
    host.DataSets = {};
    host.ShowPages = {};
    host.OnSaveReport = [&](const TReportTemplate& design, bool) {
        kept = PreparedPageOf(design, page);
        return true;
    };
    TReportWriterWindow window(DesignOfPreparedPage(page), std::move(host), owner);
    window.ShowModal();
    return kept;
}

} // namespace harbane::reports
