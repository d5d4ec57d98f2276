#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uDesignerOptions.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace harbane::reports {

/// "Report Designer Options": units and grids, the editors' fonts, the workspace's colour and the bands. OK checks
/// every number before it changes anything.
class TDesignerOptionsForm : public TVXForm
{
    Q_OBJECT

public:
    /// On a dialog page the units and their grids cannot be changed.
    TDesignerOptionsForm(TDesignerSettings& settings, bool fixedUnits, QWidget* owner = nullptr);

private:
    void Show(const TDesignerOptionsEntry& entry);
    TDesignerOptionsEntry Entry() const;
    void Apply();
    void RestoreDefaults();
    QLineEdit* BoxOf(TOptionsNumber number) const;
    void ShowWorkspaceColor();

    TDesignerSettings& FSettings;
    bool FUnitsEnabled;
    QRadioButton* FCentimetres;
    QRadioButton* FInches;
    QRadioButton* FPixels;
    QLineEdit* FCentimetreGrid;
    QLineEdit* FInchGrid;
    QLineEdit* FPixelGrid;
    QLineEdit* FDialogGrid;
    QCheckBox* FShowGrid;
    QCheckBox* FAlignGrid;
    QCheckBox* FShowRulers;
    QCheckBox* FShowInspector;
    QFontComboBox* FScriptFont;
    QComboBox* FScriptSize;
    QFontComboBox* FMemoFont;
    QComboBox* FMemoSize;
    QCheckBox* FObjectFont;
    QToolButton* FWorkspace;
    QColor FWorkspaceColor;
    QCheckBox* FLCD;
    QCheckBox* FEditAfterInsert;
    QCheckBox* FFreeBands;
    QLineEdit* FGap;
    QCheckBox* FBandCaptions;
    QCheckBox* FDropFields;
};

/// Says whether OK changed the settings, which the window then applies. With `fixedUnits`, on a page whose units
/// are its own (a dialog's pixels, a dot-matrix page's characters), the units and their grids stay as they are.
bool EditDesignerOptions(TDesignerSettings& settings, bool fixedUnits, QWidget* owner);

} // namespace harbane::reports
