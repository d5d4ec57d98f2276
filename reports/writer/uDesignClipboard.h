#pragma once

#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uDesignGeometry.h"

namespace harbane::reports {

/// The type under which the system clipboard carries report objects between pages and reports.
inline const QString ReportObjectsMimeType = QStringLiteral("application/x-harbane-report-objects");

/// The selected objects and bands with what lies on them; empty when only the page is selected.
QByteArray CopySelection(const TDesignDocument& document);

/// Puts copied objects on the page shown, as one step, and selects them. Each takes its own name when that is free
/// in the report, else a new one. An object stands where it stood on the paper, on the band on which its top lies or
/// else on the page; what the page cannot hold, such as a band on a dialog, is left out. Returns how many were
/// pasted; throws EFormatError for bytes that hold no objects.
int Paste(TDesignDocument& document, const QByteArray& bytes, const TDesignLayout& layout);

} // namespace harbane::reports
