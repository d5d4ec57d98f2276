/*
 * Builds the row of buttons without a parent, so the caller must put it in the form's layout,
 * which makes the form its owner.
 */
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace harbane::reports {

QDialogButtonBox* OkCancelButtons(QDialog& form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    return buttons;
}

} // namespace harbane::reports
