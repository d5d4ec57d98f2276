#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"
#include "reports/writer/editors/uVariableList.h"

class QAction;
class QPlainTextEdit;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace harbane::reports {

class TDataTreeForm;

/// Edits the report's variables, grouped in categories, and the expression of each. The changes stay in a copy
/// until OK gives it to the report as one step.
class TVariableEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TVariableEditorForm(TEditorContext& context, QWidget* owner = nullptr);

    const TVariableList& Variables() const { return FList; }
    /// Whether OK changed the report.
    bool Changed() const { return FChanged; }

    void NewCategory();
    void NewVariable();
    void EditName();
    void Delete();
    void EditList();
    void Load();
    void Save();

private:
    void Fill(TVariableList::TPlace select = {});
    TVariableList::TPlace PlaceOf(const QTreeWidgetItem* item) const;
    void KeepValue();
    void FollowSelection();
    void Renamed(QTreeWidgetItem* item);
    void Apply();

    TEditorContext& FContext;
    TVariableList FList;
    QTreeWidget* FTree;
    QPlainTextEdit* FValue;
    TDataTreeForm* FSources;
    QSplitter* FSplitter = nullptr;
    QSplitter* FValueSplitter = nullptr;
    QAction* FNewVariable = nullptr;
    QAction* FEdit = nullptr;
    QAction* FDelete = nullptr;
    QTreeWidgetItem* FShown = nullptr;
    bool FFilling = false;
    bool FChanged = false;
};

/// Says whether OK changed the report's variables.
bool EditVariables(TEditorContext& context, QWidget* owner);

} // namespace harbane::reports
