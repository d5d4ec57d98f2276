#pragma once

class QWidget;

namespace harbane::checkin {

/// After a write of authorisations that the database refused and rolled back.
void ShowAuthorizationFailed(QWidget* owner);

} // namespace harbane::checkin
