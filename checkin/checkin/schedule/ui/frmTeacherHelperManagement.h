#pragma once

class QWidget;

namespace harbane::checkin {

struct TGridSources;
struct TRights;

/// The people who are marked as teachers or helpers.
void ShowTeacherHelperManagement(const TGridSources& sources, const TRights& rights, QWidget* owner);

} // namespace harbane::checkin
