/*
 * Works out in one pass which ribbon commands and formatting items are available, from the
 * document, its selection and the context. The helpers sort a component by its class or its
 * properties, and RibbonState applies them to the first selected object. Nothing is kept between
 * calls, so the result is a snapshot that must be asked for again once the selection, the page or
 * the context changes.
 */
#include "reports/writer/uRibbonState.h"

#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uDialogPage.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uDesignCommands.h"

namespace harbane::reports {

namespace {

bool IsDotMatrix(const TComponent& component)
{
    return dynamic_cast<const TDotMatrixPage*>(&component) || dynamic_cast<const TDotMatrixText*>(&component)
           || dynamic_cast<const TDotMatrixLine*>(&component) || dynamic_cast<const TDotMatrixCommand*>(&component);
}

bool HasFont(const TComponent& component)
{
    // A band's font is only what its objects inherit; the font commands pass it by.
    return !dynamic_cast<const TDotMatrixPage*>(&component) && !dynamic_cast<const TBand*>(&component)
           && component.Kind().Find(u"Font.Name");
}

// The dot-matrix page is refused before the wider class tests, so it gets no frame whatever it
// derives from.
bool HasFrame(const TComponent& component)
{
    return !dynamic_cast<const TDotMatrixPage*>(&component)
           && (dynamic_cast<const TView*>(&component) || dynamic_cast<const TReportPage*>(&component));
}

bool HasColor(const TComponent& component)
{
    return !dynamic_cast<const TDotMatrixPage*>(&component)
           && (dynamic_cast<const TView*>(&component) || dynamic_cast<const TPage*>(&component)
               || dynamic_cast<const TDialogControl*>(&component));
}

bool IsLineOrShape(const TComponent& component)
{
    return dynamic_cast<const TShapeView*>(&component) || dynamic_cast<const TDotMatrixLine*>(&component);
}

} // namespace

TRibbonState RibbonState(const TDesignDocument& document, const TRibbonContext& context)
{
    // Despite the name, the set holds what is forbidden; CheckOp turns a bit into "allowed".
    const TDesignerRestrictions& allowed = context.Restrictions;
    using enum TDesignerRestriction;
    const TPage* page = document.Page();
    const auto* reportPage = dynamic_cast<const TReportPage*>(page);
    const bool dotMatrix = dynamic_cast<const TDotMatrixPage*>(page) != nullptr;
    const bool dialog = dynamic_cast<const TDialogPage*>(page) != nullptr;
    const auto& selection = document.Selection();
    // Null without a page or a selection, so the tests on `first` below need no page check of
    // their own.
    const TComponent* first = page && !selection.empty() ? selection.front() : nullptr;
    const bool several = selection.size() > 1;
    // The page itself can be selected, so the whole selection is searched for something that is
    // not a page. Delete, grouping and stacking hang on this.
    const bool objectSelected = std::ranges::any_of(
        selection, [](const TComponent* component) { return component->Kind().Family != TFamily::Page; });
    const bool subreportPage = page && SubreportOf(document.Report(), *page);

    TRibbonState state;
    state.Undo = document.CanUndo();
    state.Redo = document.CanRedo() && page;
    // While the script is shown, these commands stay on whatever is selected on the page.
    // Otherwise a selected page does not count as something to cut or copy.
    state.Cut = state.Copy = context.ScriptShown || (first && first != page);
    state.Paste = context.ScriptShown || (page && context.ClipboardHasObjects);
    state.Delete = state.SetToGrid = state.BringToFront = state.SendToBack = objectSelected;
    state.Group = state.Ungroup = objectSelected;
    state.SelectAll = context.ScriptShown || (page && !page->Children().empty());
    state.Edit = page && selection.size() == 1;
    state.Save = document.IsModified() && allowed.CheckOp(DontSaveReport);
    state.SaveAs = allowed.CheckOp(DontSaveReport);
    state.Open = allowed.CheckOp(DontLoadReport);
    state.NewReport = allowed.CheckOp(DontCreateReport);
    state.NewPage = allowed.CheckOp(DontCreatePage);
    state.DeletePage = page && allowed.CheckOp(DontDeletePage) && MayDeletePage(document, *page);
    state.PageSettings = reportPage && !subreportPage && allowed.CheckOp(DontChangePageOptions);
    state.EditPageName = reportPage && !subreportPage;
    state.Preview = allowed.CheckOp(DontPreviewReport);
    state.ReportOptions = allowed.CheckOp(DontChangeReportOptions);
    state.Variables = allowed.CheckOp(DontEditVariables);
    state.InsertObjects = reportPage && allowed.CheckOp(DontInsertObject);
    // Builds on InsertObjects, which must be set first; the same holds for InsertSubreport.
    state.InsertBand = state.InsertObjects && !context.PreparedPage;
    state.InsertSubreport = state.InsertObjects && allowed.CheckOp(DontCreatePage);
    state.PageTools = reportPage != nullptr;
    state.TabOrder = dialog;

    const bool text = first && dynamic_cast<const TCustomTextView*>(first);
    // Several selected objects turn an item on without a look at their classes, while a single one
    // must have the property. Two selected lines thus enable TextAlignment, and one line does not.
    state.FontStyle = (several || (first && HasFont(*first))) && !dotMatrix;
    state.FontSettings = several || (first && (HasFont(*first) || IsDotMatrix(*first)));
    state.TextAlignment = several || text;
    state.TextStyle = (several || text) && !dotMatrix;
    // A single line or shape has a pen but no separate sides: a lone TShapeView leaves Frame off
    // and, away from a dot-matrix page, FrameStyle on.
    state.Frame = several || (first && HasFrame(*first) && !IsLineOrShape(*first));
    state.FrameStyle = (several || (first && HasFrame(*first))) && !dotMatrix;
    // The fill items go by the first object alone, however many are selected.
    state.FillColor = first && HasColor(*first) && !dotMatrix;
    state.FillStyle = first && dynamic_cast<const TView*>(first);
    state.PrinterStyle = dotMatrix && std::ranges::any_of(selection, [](const TComponent* component) {
                             return component->Kind().Find(u"PrinterStyle.Bold") != nullptr;
                         });
    return state;
}

} // namespace harbane::reports
