#pragma once

#include "reports/writer/editors/uEditorContext.h"

class QWidget;

namespace harbane::reports {

class TDialogPage;

// The writer's command dialogs. Each changes the report as one step on OK and says whether it changed anything.

/// The frame lines, their colour, width and style, of the selected objects that have a frame.
bool EditFrame(TEditorContext& context, QWidget* owner);
/// The fill of the selected objects that have one.
bool EditFill(TEditorContext& context, QWidget* owner);
/// The font of the selected objects that have one.
bool EditFont(TEditorContext& context, QWidget* owner);
/// The conditions under which the selected text object changes its look.
bool EditHighlight(TEditorContext& context, QWidget* owner);
/// The report's name, author and description.
bool EditReportOptions(TEditorContext& context, QWidget* owner);
/// Which of the attached data sets the report uses.
bool EditReportData(TEditorContext& context, QWidget* owner);
/// The named looks of the report.
bool EditStyles(TEditorContext& context, QWidget* owner);
/// The order in which a dialog page's controls are tabbed through.
bool EditTabOrder(TEditorContext& context, TDialogPage& page, QWidget* owner);

/// What "New..." makes.
struct TNewItem
{
    enum class TKind { None, Report, Page, DialogPage, Template } Kind = TKind::None;
    QString TemplateFile;
};
TNewItem ChooseNewItem(const QStringList& templates, QWidget* owner);

} // namespace harbane::reports
