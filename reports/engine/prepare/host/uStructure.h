#pragma once

#include "reports/engine/data/uDataCursor.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uReportTemplate.h"

#include <unordered_map>

namespace harbane::reports {

/// A data band with the bands that belong to it.
struct TSection
{
    struct TGroup
    {
        TBand* Header = nullptr;
        TBand* Footer = nullptr;
    };

    TBand* Data = nullptr;
    TBand* Header = nullptr;
    TBand* Footer = nullptr;
    std::vector<TGroup> Groups; ///< from the outermost
    std::vector<const TSection*> Details;
    /// The section for whose every row this one is printed, as its detail or in a sub-report.
    const TSection* Master = nullptr;

    bool IsBelow(const TSection* other) const { return Master && (Master == other || Master->IsBelow(other)); }
};

struct TPageStructure
{
    std::vector<TBand*> Bands; ///< the horizontal ones, from the top
    std::vector<const TSection*> Sections;
    std::vector<TBand*> VerticalBands; ///< from the left
    std::vector<const TSection*> VerticalSections;
    bool IsSubreport = false;

    /// The first of that type, or null.
    TBand* Band(TBandType type) const;
    const TSection* FirstSection() const { return Sections.empty() ? nullptr : Sections.front(); }
};

/// Which band belongs to which. A template says so only by their order.
class TReportStructure
{
    Q_DISABLE_COPY_MOVE(TReportStructure)

public:
    explicit TReportStructure(const TReportTemplate& report);

    const TPageStructure& Of(const TReportPage& page) const { return FPages.at(&page); }
    /// Null for what is no data band.
    const TSection* SectionOf(const TComponent* dataBand) const;

private:
    std::vector<const TSection*> ReadSections(const std::vector<TBand*>& bands);
    void LinkSubreports(const TReportTemplate& report);

    std::unordered_map<const TReportPage*, TPageStructure> FPages;
    std::unordered_map<const TComponent*, TSection> FSections;
};

/// Consecutive rows of a data band.
class TRowRange
{
public:
    TRowRange() = default;
    /// All that the band prints while its master stands where it does.
    TRowRange(const TBand& dataBand, TDataCursors& cursors);

    int Count() const { return FCount; }
    TRowRange Part(int first, int count) const;
    void MoveTo(int index) const;
    void Release() const;

private:
    TDataCursor* FCursor = nullptr; ///< null for a band that only repeats
    std::span<const int> FRows;
    int FCount = 0;
};

} // namespace harbane::reports
