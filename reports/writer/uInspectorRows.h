#pragma once

#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uDesignerSettings.h"

namespace harbane::reports {

/// A line of the object inspector: a property that all the selected objects have.
struct TInspectorRow
{
    const TProperty* Property = nullptr;
    QString Text;       ///< empty when the objects differ
    bool Mixed = false; ///< the objects hold different values
    /// Pictures and lists have editors of their own; a name belongs to one object alone.
    bool ReadOnly = false;

    Q_DECLARE_TR_FUNCTIONS(TInspectorRow)
};

/// The properties that every selected object has, in the order of the first one's kind. Positions and sizes are in
/// the units, as the rulers show them.
std::vector<TInspectorRow> InspectorRows(const std::vector<TComponent*>& selection, TDesignerUnits units);

/// Writes the inspector's text, a position or size in the units, to every selected object as one step. Throws EError
/// with the reason for a value that does not suit, or a name that is not free, and changes nothing then.
void ApplyInspectorText(TDesignDocument& document, const TProperty& property, const QString& text,
                        TDesignerUnits units);

} // namespace harbane::reports
