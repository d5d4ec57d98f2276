#pragma once

#include "reports/engine/prepare/host/uStructure.h"
#include "reports/engine/script/uExpression.h"

#include <deque>

namespace harbane::reports {

class TRunContext;

/// A row that has landed on the page being filled.
struct TPrintedRow
{
    const TBand* Band = nullptr;
    TDataCursors::TPosition Position;
};

/// The rows over which an aggregate runs in some part of the report.
struct TRowScope
{
    enum class TKind {
        Rows,      ///< a group, or all rows of a data band
        OneRow,    ///< counts only for the section's details
        Subreport, ///< no rows of its own
        Report,
        Printed ///< what is on the page or in the column
    };

    TKind Kind = TKind::Report;
    /// Whose rows these are; for the last three kinds, whose rows count when the call names no band.
    const TSection* Section = nullptr;
    TRowRange Rows;
    std::span<const TPrintedRow> Printed;
};

/// Works aggregates out when they are asked for, by going through the rows again. So a header can show a total too.
class TAggregates
{
    Q_DECLARE_TR_FUNCTIONS(TAggregates)

public:
    /// Makes a scope the innermost while it lives.
    class TEntered
    {
        Q_DISABLE_COPY_MOVE(TEntered)

    public:
        TEntered(TAggregates& owner, const TRowScope& scope) : FOwner(owner) { owner.FOpen.push_back({scope, {}}); }
        ~TEntered() { FOwner.FOpen.pop_back(); }

    private:
        TAggregates& FOwner;
    };

    explicit TAggregates(TRunContext& run) : FRun(run) {}

    TValue Evaluate(const TAggregateCall& call);

private:
    /// Without these, showing each row's share of a total would take quadratic time.
    struct TKnownResult
    {
        TDataCursors::TPosition Position;
        TValue Value;
    };
    using TKnownResults = QHash<QString, TKnownResult>;

    struct TOpenScope
    {
        TRowScope Scope;
        TKnownResults Results;
    };
    using TPath = std::span<const TSection* const>;

    const TSection& CountedSection(const TAggregateCall& call) const;
    TValue OverPrinted(const TAggregateCall& call, const TSection& counted, std::span<const TPrintedRow> rows);
    TValue OverRows(const TAggregateCall& call, const TSection& counted, const TRowScope* scope,
                    TKnownResults& results);
    void AddRows(TAccumulator& total, const TAggregateCall& call, TPath path, const TRowRange& rows);

    TRunContext& FRun;
    std::deque<TOpenScope> FOpen;
    TKnownResults FReportResults;
};

} // namespace harbane::reports
