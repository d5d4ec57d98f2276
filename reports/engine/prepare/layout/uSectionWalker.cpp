/*
 * Walks the rows of data bands recursively and calls the output for each band in printing order.
 * WalkFramed puts a header and a footer round a range of rows, WalkGroups divides the range at
 * each group level, and WalkRows shows single rows and calls Walk again for their details. The
 * shared cursors are moved to the right row before a band is shown.
 */
#include "reports/engine/prepare/layout/uSectionWalker.h"

#include <QScopedValueRollback>

namespace harbane::reports {

void TSectionWalker::Walk(const std::vector<const TSection*>& sections)
{
    for (const TSection* section : sections) {
        FRun.Within(*section->Data, [&] {
            const TKeptPosition position(FRun.Cursors);
            const QScopedValueRollback line(FRun.Line);
            const TRowRange rows(*section->Data, FRun.Cursors);
            // Without rows neither header nor footer is shown.
            if (rows.Count() > 0 && !FRun.Stopped)
                WalkFramed(*section, {section->Header, section->Footer}, 0, rows);
        });
    }
}

/// A header sees the first of the rows, and a footer the last.
void TSectionWalker::WalkFramed(const TSection& section, const TSection::TGroup& frame, size_t nextGroup,
                                const TRowRange& rows)
{
    const TAggregates::TEntered scope(FRun.Aggregates, {TRowScope::TKind::Rows, &section, rows});
    rows.MoveTo(0);
    // The header sees the number of the row to come; only WalkRows counts it.
    FRun.Line = {.InGroup = 1, .InReport = FRun.RowsSoFar.value(section.Data) + 1};
    if (frame.Header)
        FOutput.ShowHeader(*frame.Header);

    if (nextGroup < section.Groups.size())
        WalkGroups(section, nextGroup, rows);
    else
        WalkRows(section, rows);

    rows.MoveTo(rows.Count() - 1);
    if (frame.Footer && !FRun.Stopped)
        FOutput.Show(*frame.Footer);
    // Called even after a stop, since each ShowHeader needs its EndHeader. Coming after the
    // footer, it lets the header repeat above that footer on a new page.
    if (frame.Header)
        FOutput.EndHeader();
}

void TSectionWalker::WalkGroups(const TSection& section, size_t level, const TRowRange& rows)
{
    const TRunContext::TNesting nesting(FRun);
    const TSection::TGroup& group = section.Groups[level];
    for (int first = 0; first < rows.Count() && !FRun.Stopped;) {
        const int size = GroupSize(*group.Header, rows, first);
        WalkFramed(section, group, level + 1, rows.Part(first, size));
        first += size;
    }
}

int TSectionWalker::GroupSize(const TBand& header, const TRowRange& rows, int first)
{
    int end = first + 1;
    FRun.Within(header, [&] {
        const TExpression& condition = FRun.Compiled(header.Condition);
        const auto keyOf = [&](int index) {
            FRun.Interpreter().Step();
            rows.MoveTo(index);
            return FRun.Interpreter().Evaluate(condition);
        };
        const TValue key = keyOf(first);
        // Only neighbours are compared: keys A, A, B, A give groups of 2, 1 and 1 rows. The size
        // is at least 1, so WalkGroups moves on.
        while (end < rows.Count() && std::is_eq(Compare(keyOf(end), key)))
            ++end;
    });
    return end - first;
}

void TSectionWalker::WalkRows(const TSection& section, const TRowRange& rows)
{
    for (int index = 0; index < rows.Count() && !FRun.Stopped; ++index) {
        const TAggregates::TEntered scope(FRun.Aggregates, {TRowScope::TKind::OneRow, &section, rows.Part(index, 1)});
        rows.MoveTo(index);
        // InReport is counted per data band: with three details under each of two masters, the
        // first under the second has InGroup 1 and InReport 4.
        FRun.Line = {.InGroup = index + 1, .InReport = ++FRun.RowsSoFar[section.Data]};
        FOutput.Show(*section.Data);
        Walk(section.Details);
    }
}

} // namespace harbane::reports
