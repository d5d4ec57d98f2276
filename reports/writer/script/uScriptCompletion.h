#pragma once

#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

enum class TCompletionKind { Object, Property, Procedure, Function };

struct TCompletion
{
    /// What the list shows: "Memo1 : TMemo", "Left: Real", "ShowBand(Band: TBand)".
    QString Text;
    /// What replaces the word being typed.
    QString Insert;
    TCompletionKind Kind = TCompletionKind::Property;
};

/// What the script editor offers at the caret, and the word before it that a choice replaces.
struct TCompletions
{
    QString Typed;
    std::vector<TCompletion> Items;
};

/// Follows the names joined by points before the caret, "Memo1.Font.", from the report, the engine, the outline or
/// an object of the report through the members of each class. Without a point, the report's objects are offered.
TCompletions CompletionsAt(const TReportTemplate& report, QStringView textBeforeCaret);

} // namespace harbane::reports
