/*
 * Computes an aggregate by walking its rows again and evaluating the argument at each of them.
 * Evaluate searches the open scopes from the innermost outwards for one that covers the counted
 * section. A scope of printed rows supplies a ready list, while the others start nested loops that
 * run from master to detail. Results of such loops are kept with their scope and vanish when it
 * closes; those for the whole report last as long as this object.
 */
#include "reports/engine/prepare/host/uAggregates.h"

#include "reports/engine/prepare/host/uRunContext.h"

namespace harbane::reports {

using enum TRowScope::TKind;

TValue TAggregates::Evaluate(const TAggregateCall& call)
{
    const TSection& counted = CountedSection(call);
    // A Report scope ends the search, so scopes outside it are not seen and the whole report is
    // counted. A sub-report scope is passed over. A OneRow scope serves sections below its own but
    // not its own, whose rows are looked for further out.
    for (auto open = FOpen.rbegin(); open != FOpen.rend() && open->Scope.Kind != Report; ++open) {
        const TRowScope& scope = open->Scope;
        if (scope.Kind == Printed)
            return OverPrinted(call, counted, scope.Printed);
        const bool holdsItsRows = scope.Kind == Rows && scope.Section == &counted;
        if (holdsItsRows || (scope.Kind != Subreport && counted.IsBelow(scope.Section)))
            return OverRows(call, counted, &scope, open->Results);
    }
    return OverRows(call, counted, nullptr, FReportResults);
}

const TSection& TAggregates::CountedSection(const TAggregateCall& call) const
{
    const TSection* section = nullptr;
    if (!call.Band.isEmpty()) {
        section = FRun.Structure.SectionOf(&FRun.Named<TBand>(call.Band));
    } else if (!FOpen.empty()) {
        const TRowScope& scope = FOpen.back().Scope;
        // Without a named band, a total shown in a master's row counts the first detail of that
        // master, or the master itself if it has none.
        const bool prefersDetail = scope.Kind == OneRow && !scope.Section->Details.empty();
        section = prefersDetail ? scope.Section->Details.front() : scope.Section;
    }
    if (!section)
        throw EError(tr("The aggregate has no data band whose rows it could count."));
    return *section;
}

TValue TAggregates::OverPrinted(const TAggregateCall& call, const TSection& counted, std::span<const TPrintedRow> rows)
{
    const TKeptPosition kept(FRun.Cursors);
    TAccumulator total(call.Kind);
    for (const TPrintedRow& row : rows) {
        // The list mixes the rows of all bands on the page, so those of other bands are skipped.
        if (row.Band != counted.Data)
            continue;
        FRun.Cursors.MoveTo(row.Position);
        total.Add(FRun.Interpreter().Evaluate(call.Argument));
    }
    return total.Result();
}

/// Without a scope, it starts from all rows of the outermost master.
TValue TAggregates::OverRows(const TAggregateCall& call, const TSection& counted, const TRowScope* scope,
                             TKnownResults& results)
{
    std::vector<const TSection*> path{&counted};
    // Climbs from the counted section to the scope's section, or to the outermost master, then
    // turns the path round. Items counted under Orders without a scope give Orders, Items.
    while (path.back()->Master && !(scope && scope->Section == path.back()))
        path.push_back(path.back()->Master);
    std::ranges::reverse(path);

    const TKeptPosition kept(FRun.Cursors);
    const TRowRange rows = scope ? scope->Rows : TRowRange(*path.front()->Data, FRun.Cursors);
    rows.Release();

    const QString key = QString::number(int(call.Kind)) + counted.Data->Name + u' ' + call.Argument.Source();
    // Read after Release. A kept result is used only if it was worked out at this same position.
    const TDataCursors::TPosition position = FRun.Cursors.Position();
    // What depends on a variable may have changed since.
    const bool repeatable = call.Argument.References().Variables.empty();
    if (const auto known = results.constFind(key); repeatable && known != results.cend() && known->Position == position)
        return known->Value;

    TAccumulator total(call.Kind);
    AddRows(total, call, path, rows);
    results.insert(key, {position, total.Result()});
    return total.Result();
}

// Handles one section of the path for each level of recursion and evaluates the argument only at
// the last. Three orders with two items each add six values. The range of a detail is built after
// the master has moved, because it depends on the master's current row.
void TAggregates::AddRows(TAccumulator& total, const TAggregateCall& call, TPath path, const TRowRange& rows)
{
    const TRunContext::TNesting nesting(FRun);
    for (int index = 0; index < rows.Count(); ++index) {
        FRun.Interpreter().Step();
        rows.MoveTo(index);
        if (path.size() == 1)
            total.Add(FRun.Interpreter().Evaluate(call.Argument));
        else
            AddRows(total, call, path.subspan(1), TRowRange(*path[1]->Data, FRun.Cursors));
    }
}

} // namespace harbane::reports
