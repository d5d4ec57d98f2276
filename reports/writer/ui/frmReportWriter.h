#pragma once

#include "common/system/keymap/VXActiveKeymap.h"
#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"
#include "reports/writer/uDesignerSettings.h"
#include "reports/writer/uFormatting.h"
#include "reports/writer/uReportDesigner.h"
#include "reports/writer/uRibbonState.h"

#include <QHash>

class QActionGroup;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTabBar;

namespace harbane {
class TColorPickerController;
class TRibbon;
} // namespace harbane

namespace harbane::reports {

class TDataTreeForm;
class TDebugger;
class TDesignerRuler;
class TDesignerTrees;
class TDesignerWorkspace;
class TFindReplaceForm;
class TObjectInspector;
class TScriptArea;
class TWriterCommands;

/// The window in which a user designs a report: the ribbon, the pages as tabs, the page being designed between its
/// rulers, and the object inspector beside it. It only assembles; what the commands do is the document's, the
/// workspace's and the logic's, and each command is one entry of `Commands()`, where the writer's panes and dialogs
/// hook in.
class TReportWriterWindow : public TVXForm
{
    Q_OBJECT

public:
    TReportWriterWindow(TReportTemplate report, TDesignerHost host, QWidget* owner = nullptr);
    ~TReportWriterWindow() override;

    TDesignDocument& Document() { return *FDocument; }
    TDataTreeForm& DataTree();
    TDesignerWorkspace& Workspace() { return *FWorkspace; }
    TWriterCommands& Commands() { return *FCommands; }
    const TDesignerHost& Host() const { return FHost; }
    const TDesignerSettings& Settings() const { return FSettings; }

    /// "Save": false when it did not work or was cancelled, which the user has been told.
    bool Save();
    bool SaveAs();
    /// "Preview": the pages, or the engine's list of errors. The script runs under the debugger, and one that does not
    /// compile is shown at its error; a run that waits at a breakpoint goes on instead.
    void Preview();
    /// Shows the script in place of a page (Ctrl+E).
    void ShowScript();
    TScriptArea& ScriptArea() { return *FScriptArea; }

    void SetUnits(TDesignerUnits units);
    TDesignerUnits Units() const { return FUnits; }
    /// 1 is 100 %; 0 becomes 1 and more than 20 becomes 20.
    void Zoom(qreal scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The commands, in frmWriterActions.cpp.
    void MakeCommands();
    void BindInsertCommands();
    // The ribbon and its menus, in frmWriterRibbon.cpp.
    TRibbon* MakeRibbon();
    void MakeHomeTab(TRibbon& ribbon);
    void MakeInsertTab(TRibbon& ribbon);
    void MakeFormatTab(TRibbon& ribbon);
    void MakeViewTab(TRibbon& ribbon);
    QMenu* MakeBandMenu();
    /// The menu of a right click on the page.
    void ObjectMenu(const QPoint& at);
    // The formatting commands and the states that follow the selection, in frmWriterFormat.cpp.
    void BindFormatCommands();
    void FollowState();
    void FollowSelection();
    void Format(TFormatCommand command, const TFormatValue& value = {});
    void ColorCommand(TFormatCommand command, const QColor& color);
    void ChooseColor(TFormatCommand command);

    // The editors and the command dialogs, in frmWriterDialogs.cpp.
    void BindDialogs();
    TEditorContext EditorContext();
    void NewItem();
    // The script, its debugger, and find and replace, in frmReportWriterScript.cpp.
    TScriptArea* MakeScriptArea();
    void BindScriptCommands();
    bool ScriptRuns() const;
    QSplitter& ScriptSplitter();
    void ApplyScriptSettings();
    void KeepScriptSettings();
    /// Lays the design out, under the debugger when there is one, and shows the pages or the errors.
    TPrepareResult ShowPreview(TDebugger* debugger);

    // The page tabs, in frmWriterPages.cpp.
    void ConnectTabs();
    void MoveDraggedTab();
    void FillTabs();
    void PageMenu(const QPoint& at);
    void EditPageName();
    // The files, in frmWriterFiles.cpp.
    bool QueryClose();
    TSaveAnswer AskToSave();
    bool SaveTo(bool saveAs);
    void NewReport();
    void Open();
    // The status bar, the switches and the settings, in frmWriterView.cpp.
    QWidget* MakeStatusBar();
    void FollowKeys(const TLockKeys& keys);
    void SetInsertMode(bool insert);
    void SetSwitch(const QString& command, bool on);
    void ApplySettings();
    void RestorePlaces();
    void SaveSettings();
    void FitPage(bool wholePage);

    TDesignerHost FHost;
    TDesignerSettings FSettings;
    TDesignerUnits FUnits = TDesignerUnits::Centimetres;
    std::unique_ptr<TDesignDocument> FDocument;
    TWriterCommands* FCommands = nullptr;
    TDesignerWorkspace* FWorkspace = nullptr;
    TObjectInspector* FInspector = nullptr;
    TDesignerRuler* FTopRuler = nullptr;
    TDesignerRuler* FLeftRuler = nullptr;
    QScrollArea* FScroll = nullptr;
    QWidget* FDesignArea = nullptr;
    TScriptArea* FScriptArea = nullptr;
    TFindReplaceForm* FFind = nullptr;
    QStackedWidget* FCentre = nullptr;
    QSplitter* FSplitter = nullptr;
    QSplitter* FReportTreeSplitter = nullptr;
    QSplitter* FDataTreeSplitter = nullptr;
    TRibbon* FRibbon = nullptr;
    QTabBar* FTabs = nullptr;
    bool FFillingTabs = false;
    bool FFillingFormat = false;
    bool FScriptShown = false;
    QHash<const TPage*, QPoint> FScrollPositions;

    QFontComboBox* FFontName = nullptr;
    QComboBox* FFontSize = nullptr;
    QComboBox* FFrameWidth = nullptr;
    QActionGroup* FTools = nullptr;
    std::unique_ptr<TColorPickerController> FFontColors;
    QColor FFillColor = Qt::black;
    QColor FBorderColor = Qt::black;
    TLineStyle FLineStyle = TLineStyle::Solid;
    /// "CAPS", "NUM", "SCRL", and "INS" or "OVR"; a lock key's is dimmed while it is off.
    std::array<QLabel*, 4> FKeys{};
    /// Typing inserts; the Insert key switches to typing over the text and back.
    bool FInsertMode = true;
    QLabel* FUnitsPanel = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FZoomText = nullptr;
    QSlider* FZoomBar = nullptr;
    TDesignerTrees* FTrees = nullptr;
};

} // namespace harbane::reports
