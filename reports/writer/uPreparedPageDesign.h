#pragma once

#include "reports/engine/pages/uPreparedPages.h"
#include "reports/engine/template/uReportTemplate.h"
#include "reports/writer/uReportDesigner.h"

namespace harbane::reports {

// A page of a prepared report can be changed in the report writer: its items become objects of a template that
// holds that page alone, and the objects become items again when the user keeps the changes.

/// What a user may not do on such a page: make or delete pages, start or open another report, preview it, or edit
/// its variables and options. The page is all there is.
TDesignerRestrictions PreparedPageRestrictions();

/// A report page of the prepared page's paper, margins and colour, holding one object for each item where it lies,
/// in the order of painting. A text says what it printed and holds no expressions; a barcode's expression is the
/// text of its code.
TReportTemplate DesignOfPreparedPage(const TPreparedPage& page);

/// The page that a design made from `original` prints. An object that the user left alone gives its item back as it
/// was, the value that a spreadsheet takes from a number included. What the user wrote is worked out with the
/// built-in functions alone, since the page has no data: a field or a variable throws EError with the reason, and so
/// does a sub-report.
TPreparedPage PreparedPageOf(const TReportTemplate& design, const TPreparedPage& original);

} // namespace harbane::reports
