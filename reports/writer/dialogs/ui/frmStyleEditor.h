#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QListWidget;

namespace harbane::reports {

class TPropertyFields;

/// The report's named looks: a list of styles, and the name, font, frame and fill of the one chosen. The changes
/// stay in a copy until OK gives all of them to the report as one step.
class TStyleEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TStyleEditorForm(TEditorContext& context, QWidget* owner = nullptr);

    bool Changed() const { return FChanged; }

private:
    void AddStyle();
    void DeleteStyle();
    /// Takes what the boxes hold into the style shown.
    void Keep();
    void Show(int row);
    void Apply();

    TEditorContext& FContext;
    std::vector<TStyle> FStyles;
    QListWidget* FList;
    QWidget* FHolder;
    TPropertyFields* FLook = nullptr;
    int FShown = -1;
    bool FChanged = false;
};

} // namespace harbane::reports
