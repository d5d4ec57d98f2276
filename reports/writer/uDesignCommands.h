#pragma once

#include "reports/writer/uDesignDocument.h"

namespace harbane::reports {

/// Deletes the selected objects and bands that may be deleted, as one step. A sub-report takes its page along.
/// Returns whether anything was deleted.
bool DeleteSelection(TDesignDocument& document);

} // namespace harbane::reports
