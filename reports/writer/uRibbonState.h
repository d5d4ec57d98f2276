#pragma once

#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uReportDesigner.h"

namespace harbane::reports {

/// What the ribbon's states depend on besides the document.
struct TRibbonContext
{
    TDesignerRestrictions Restrictions;
    /// The script is shown in place of a page.
    bool ScriptShown = false;
    /// The writer's clipboard holds report objects.
    bool ClipboardHasObjects = false;
    /// A page of a prepared report is designed, which takes no bands.
    bool PreparedPage = false;
};

/// Which commands and formatting items are available, from the selection and the page shown.
struct TRibbonState
{
    // Commands.
    bool Undo = false;
    bool Redo = false;
    bool Cut = false;
    bool Copy = false;
    bool Paste = false;
    bool Delete = false;
    bool SelectAll = false;
    bool Edit = false;
    bool BringToFront = false;
    bool SendToBack = false;
    bool Group = false;
    bool Ungroup = false;
    bool SetToGrid = false;
    bool Save = false;
    bool SaveAs = false;
    bool Open = false;
    bool NewReport = false;
    bool NewPage = false;
    bool DeletePage = false;
    bool PageSettings = false;
    bool EditPageName = false;
    bool Preview = false;
    bool ReportOptions = false; ///< "Options..." of the report and "Styles..."
    bool Variables = false;
    bool InsertObjects = false; ///< the object buttons of a report page
    bool InsertBand = false;
    bool InsertSubreport = false; ///< which makes a page
    bool PageTools = false;       ///< the zoom bar, "Hand Tool", "Zoom Tool" and "Edit Text"
    bool TabOrder = false;

    // Formatting of the selection.
    bool FontStyle = false;    ///< "Bold", "Italic", "Underline" and the font colour
    bool FontSettings = false; ///< "Font Settings"
    bool TextAlignment = false;
    bool TextStyle = false;  ///< the style box, "Highlight" and "Rotate"
    bool Frame = false;      ///< "Top" to "Edit Frame"
    bool FrameStyle = false; ///< "Line Style", "Width" and "Border Color"
    bool FillColor = false;
    bool FillStyle = false;
    bool PrinterStyle = false; ///< the styles of a dot-matrix printer's font
};

TRibbonState RibbonState(const TDesignDocument& document, const TRibbonContext& context);

} // namespace harbane::reports
