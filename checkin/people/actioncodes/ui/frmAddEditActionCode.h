#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/actioncodes/ciActionCodeSystem.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace harbane::checkin {

/// Adds a code, or edits one; it is stored when the user saves.
class TFormAddEditActionCode : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormAddEditActionCode(TActionCodeSystem& codes, const TActionCode& code, QWidget* owner);

    void Save();

private:
    void DescriptionChanged();
    bool CloseQuery();

    TActionCodeSystem& FCodes;
    const int FID;
    bool FChanged = false;
    bool FSaving = false;
    QLineEdit* FCode;
    QPlainTextEdit* FDescription;
    QLabel* FCounter;
    QCheckBox* FActive;
};

} // namespace harbane::checkin
