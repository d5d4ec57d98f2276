#pragma once

#include "reports/writer/editors/uExpressionSources.h"
#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uDesignerSettings.h"

#include <QFont>

namespace harbane::reports {

/// What the editors of objects and the writer's dialogs take from the window that opens them.
struct TEditorContext
{
    TDesignDocument& Document;
    /// The data sets that the program attaches, whose fields the editors offer.
    TDataSetList DataSets;
    /// The church's own caption of a field, or an empty text.
    std::function<QString(const QString& dataSet, const QString& field)> FieldCaption;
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
