#pragma once

#include "reports/writer/trees/uDataTreeSources.h"
#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uDesignerSettings.h"

#include <QFont>

namespace harbane::reports {

/// Which pages of the data tree an expression editor offers, and what it says: "Insert Data Fields" offers the fields
/// alone. Empty texts keep the editor's own.
struct TExpressionEditorSetup
{
    QString Caption;
    QString Label;
    TDataTreePages Pages = AllDataTreePages;
};

/// What the editors of objects and the writer's dialogs take from the window that opens them.
struct TEditorContext
{
    TDesignDocument& Document;
    /// The data sets that the program attaches, whose fields the editors offer.
    TDataSetList DataSets;
    /// What the editors' data trees show; without data sets of its own, the ones above.
    TDataTreeSources Trees;
    /// Where the editors keep their size and place; empty keeps nothing.
    QString FormSizeFile;
    /// Lengths are shown and typed in these.
    TDesignerUnits Units = TDesignerUnits::Centimetres;
    /// The font of the text editor, unless the object's own is used.
    QFont MemoFont{QStringLiteral("Arial"), 10};
    bool UseObjectFont = true;
};

/// The text of a length in the context's units, and back; the second throws EConvertError.
QString LengthText(const TEditorContext& context, qreal units);
qreal LengthFromText(const TEditorContext& context, const QString& text);
/// "cm", "in" or "px".
QString UnitName(TDesignerUnits units);

} // namespace harbane::reports
