#pragma once

class QDialog;
class QDialogButtonBox;

namespace harbane::reports {

/// OK and Cancel at the foot of an editor. Cancel closes it; what OK does, the editor connects. OK is named "OK" for
/// tests and screen readers.
QDialogButtonBox* OkCancelButtons(QDialog& form);

} // namespace harbane::reports
