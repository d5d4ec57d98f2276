#pragma once

#include "common/ui/forms/VXForm.h"

#include <QStringList>

namespace harbane::checkin {

/// The base of Check-In's windows. Their geometry is kept in rq2forms.ini, once they ask with SetSaveFormSize.
class TCustomCheckInForm : public TVXForm
{
    Q_OBJECT

public:
    explicit TCustomCheckInForm(QWidget* owner = nullptr);

protected:
    /// Gives the captions of the form's switches the theme's text colour.
    void showEvent(QShowEvent* event) override;
};

using TCheckInBaseForm = TCustomCheckInForm;

/// 0 is "Sunday". Empty outside 0 to 6.
QString WeekdayName(int index);

/// The names of the system's printers, in its order.
QStringList PrinterList();

} // namespace harbane::checkin
