#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QComboBox;

namespace harbane::reports {

class TPropertyFields;
class TReportPage;

/// The paper of a report page, its margins and columns; a label size fills them in at once.
class TPageSettingsForm : public TVXForm
{
    Q_OBJECT

public:
    TPageSettingsForm(TEditorContext& context, TReportPage& page, QWidget* owner = nullptr);

    void ChooseLabel(int index);
    bool Changed() const { return FChanged; }

private:
    void ChoosePaper(int index);
    void Apply();

    TEditorContext& FContext;
    TReportPage& FPage;
    QComboBox* FPaper;
    QComboBox* FLabel;
    TPropertyFields* FFields;
    bool FFollowing = false;
    bool FChanged = false;
};

/// Says whether OK changed the page.
bool EditPageSettings(TEditorContext& context, TReportPage& page, QWidget* owner);

} // namespace harbane::reports
