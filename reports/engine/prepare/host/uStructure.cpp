/*
 * Works out from the position of a page's bands which of them print together, and gives the rows
 * that a data band runs over. The constructor sorts the bands of each page, reads them into
 * sections in one pass, and then ties the sections of sub-report pages to the section whose rows
 * print them. The sections live in one map keyed by their data band. The lists and Master links
 * are pointers into it, which stay valid because an unordered_map does not move its elements when
 * it grows.
 */
#include "reports/engine/prepare/host/uStructure.h"

#include "reports/engine/template/uViews.h"

namespace harbane::reports {

namespace {

/// The sections that can still get a detail or a footer, from the outermost.
using TOpenSections = std::vector<TSection*>;

// Searches from the innermost open section outwards and takes its innermost group without a
// footer. With groups A and B in one section, the first footer goes to B and the second to A. A
// footer that finds no group is left out.
void AttachGroupFooter(TOpenSections& open, TBand& footer)
{
    for (size_t depth = open.size(); depth > 0; --depth) {
        auto& groups = open[depth - 1]->Groups;
        const auto group = std::find_if(groups.rbegin(), groups.rend(), [](const auto& each) { return !each.Footer; });
        if (group != groups.rend()) {
            group->Footer = &footer;
            // Closes the sections inside the one that got the footer. That one stays open for the
            // footers of its other groups.
            open.resize(depth);
            return;
        }
    }
}

} // namespace

TBand* TPageStructure::Band(TBandType type) const
{
    const auto found = std::ranges::find(Bands, type, &TBand::Type);
    return found == Bands.end() ? nullptr : *found;
}

TReportStructure::TReportStructure(const TReportTemplate& report)
{
    for (const TReportPage* page : report.ChildrenOf<TReportPage>()) {
        TPageStructure& structure = FPages[page];
        for (TBand* band : page->ChildrenOf<TBand>())
            (band->Vertical ? structure.VerticalBands : structure.Bands).push_back(band);
        // The sort is stable, so bands with the same Top keep their template order.
        std::ranges::stable_sort(structure.Bands, {}, &TBand::Top);
        std::ranges::stable_sort(structure.VerticalBands, {}, &TBand::Left);
        structure.Sections = ReadSections(structure.Bands);
        structure.VerticalSections = ReadSections(structure.VerticalBands);
    }
    // Comes after the loop because a sub-report may name any page, and its sections must already
    // be in the maps.
    LinkSubreports(report);
}

/// Headers belong to the next data band, and footers to the innermost one before them that lacks theirs.
std::vector<const TSection*> TReportStructure::ReadSections(const std::vector<TBand*>& bands)
{
    std::vector<const TSection*> outermost;
    TOpenSections open;
    // Gathers headers until a data band takes them. Those that no data band follows are dropped.
    TSection next;
    for (TBand* band : bands) {
        if (band->Type() == TBandType::Header) {
            next.Header = band;
        } else if (band->Type() == TBandType::GroupHeader) {
            next.Groups.push_back({.Header = band});
        } else if (band->Type() == TBandType::GroupFooter) {
            AttachGroupFooter(open, *band);
        } else if (band->Type() == TBandType::Footer && !open.empty()) {
            // Closing the section hands the next footer to its master: after data bands of level 1
            // and 2, the first footer goes to level 2 and the second to level 1.
            open.back()->Footer = band;
            open.pop_back();
        } else if (band->DataLevel() > 0) {
            // Only a lower level can be the master. For levels 1, 2, 2 the second 2 closes the
            // first and becomes another detail of 1.
            while (!open.empty() && open.back()->Data->DataLevel() >= band->DataLevel())
                open.pop_back();
            TSection& section = FSections[band] = std::exchange(next, {});
            section.Data = band;
            section.Master = open.empty() ? nullptr : open.back();
            (open.empty() ? outermost : open.back()->Details).push_back(&section);
            open.push_back(&section);
        }
    }
    return outermost;
}

/// Of pages that hold each other one is left to be printed, so that they end in an error and not in an empty report.
void TReportStructure::LinkSubreports(const TReportTemplate& report)
{
    QHash<const TReportPage*, const TReportPage*> holders;
    // Climbs from a page through its holders. It ends because no link that would close a loop is
    // ever inserted.
    const auto isWithin = [&holders](const TReportPage* inner, const TReportPage* outer) {
        while (inner && inner != outer)
            inner = holders.value(inner);
        return inner != nullptr;
    };

    for (const TComponent* component : report.Descendants()) {
        const auto* subreport = dynamic_cast<const TSubreportView*>(component);
        const auto* page = subreport ? dynamic_cast<const TReportPage*>(report.Find(subreport->Page)) : nullptr;
        // The first sub-report to name a page becomes its holder. If P already holds Q, a
        // sub-report on Q that names P is passed over, and P stays a page of its own.
        if (!page || holders.contains(page) || isWithin(subreport->Ancestor<TReportPage>(), page))
            continue;

        holders.insert(page, subreport->Ancestor<TReportPage>());
        TPageStructure& structure = FPages.at(page);
        structure.IsSubreport = true;
        // Details already have a master on their own page, so only outermost sections are linked.
        // The master is null if the sub-report does not lie on a data band.
        for (const TSection* section : structure.Sections)
            FSections.at(section->Data).Master = SectionOf(subreport->Parent());
    }
}

const TSection* TReportStructure::SectionOf(const TComponent* dataBand) const
{
    const auto found = FSections.find(dataBand);
    return found == FSections.end() ? nullptr : &found->second;
}

TRowRange::TRowRange(const TBand& dataBand, TDataCursors& cursors) : FCount(dataBand.RowCount)
{
    // Without a data set the band repeats RowCount times, and MoveTo and Release do nothing.
    if (dataBand.DataSet.isEmpty())
        return;
    FCursor = &cursors.Named(dataBand.DataSet);
    FRows = FCursor->Rows();
    FCount = int(FRows.size());
}

TRowRange TRowRange::Part(int first, int count) const
{
    // The new range counts from its own start: Part(3, 2).MoveTo(0) holds the row at index 3 of
    // this one. The caller must keep first + count within Count(), as subspan does not check it.
    TRowRange part = *this;
    part.FCount = count;
    if (FCursor)
        part.FRows = FRows.subspan(first, count);
    return part;
}

void TRowRange::MoveTo(int index) const
{
    if (FCursor)
        FCursor->Hold(FRows[index]);
}

void TRowRange::Release() const
{
    if (FCursor)
        FCursor->Hold(TDataCursor::Released);
}

} // namespace harbane::reports
