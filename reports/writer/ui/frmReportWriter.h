#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/uDesignerSettings.h"
#include "reports/writer/uFormatting.h"
#include "reports/writer/uReportDesigner.h"

class QActionGroup;
class QComboBox;
class QFontComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabBar;

namespace harbane::reports {

class TDebugger;
class TDesignerWorkspace;
class TFindReplaceForm;
class TObjectInspector;
class TScriptArea;

/// The window in which a user designs a report: the pages as tabs, the page being designed, and the object
/// inspector beside it. It only assembles; what the commands do is the document's and the workspace's.
class TReportWriterWindow : public TVXForm
{
    Q_OBJECT

public:
    TReportWriterWindow(TReportTemplate report, TDesignerHost host, QWidget* owner = nullptr);
    ~TReportWriterWindow() override;

    TDesignDocument& Document() { return *FDocument; }
    TDesignerWorkspace& Workspace() { return *FWorkspace; }

    /// "Save": false when it did not work, which the user has been told.
    bool Save();
    /// "Preview": the pages, or the engine's list of errors. A script that does not compile is shown at its error.
    void Preview();
    TScriptArea& ScriptArea() { return *FScriptArea; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The script, its debugger and find and replace: frmReportWriterScript.cpp.
    QWidget* MakeCentre();
    QList<QAction*> MakeScriptCommands();
    void ShowScriptOrPage();
    void Undo();
    void Redo();
    TPrepareResult ShowPreview(TDebugger* debugger);

    QWidget* MakeCommands();
    QWidget* MakeFormatting();
    QWidget* MakeInsertion();
    void Format(TFormatCommand command, const TFormatValue& value);
    void FollowSelection();
    void FillTabs();
    void PageMenu(const QPoint& at);
    void EditPageName(TPage& page);
    void FollowState();
    void Zoom(qreal scale);
    bool QueryClose();
    TSaveAnswer AskToSave();
    void NewReport();
    void Open();
    void ApplySettings();
    void RestorePlaces();
    void SaveSettings();

    TDesignerHost FHost;
    TDesignerSettings FSettings;
    QSplitter* FSplitter = nullptr;
    QAction* FShowGrid = nullptr;
    QAction* FSnap = nullptr;
    std::unique_ptr<TDesignDocument> FDocument;
    TDesignerWorkspace* FWorkspace = nullptr;
    TObjectInspector* FInspector = nullptr;
    QScrollArea* FScroll = nullptr;
    QTabBar* FTabs = nullptr;
    QLabel* FStatus = nullptr;
    QAction* FSave = nullptr;
    QAction* FUndo = nullptr;
    QAction* FRedo = nullptr;
    QAction* FDelete = nullptr;
    QLabel* FZoomText = nullptr;
    bool FFillingTabs = false;
    bool FFillingFormat = false;
    QFontComboBox* FFontName = nullptr;
    QComboBox* FFontSize = nullptr;
    QAction* FBold = nullptr;
    QAction* FItalic = nullptr;
    QAction* FUnderline = nullptr;
    QActionGroup* FInsertTools = nullptr;
    QAction* FSelectTool = nullptr;
    QStackedWidget* FCentre = nullptr;
    TScriptArea* FScriptArea = nullptr;
    TFindReplaceForm* FFind = nullptr;
    QAction* FFindNext = nullptr;
};

} // namespace harbane::reports
