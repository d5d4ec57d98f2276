/*
 * Describes each type of band by a kind: its names, how one is created, and which properties it
 * has. Kind builds the table of all types once and picks the entry by the band's type. TComponent
 * copies and clones through the property list of that entry, so a field that is not listed for a
 * type is not carried over to a clone.
 */
#include "reports/engine/template/uBands.h"

#include "reports/engine/template/uPropertyTable.h"

namespace harbane::reports {

using namespace table;
using enum TBandType;

namespace {

bool IsAmong(TBandType type, std::initializer_list<TBandType> types)
{
    return std::ranges::find(types, type) != types.end();
}

bool IsData(TBandType type)
{
    // Relies on the data levels standing together in TBandType, from MasterData to Data6.
    return type >= MasterData && type <= Data6;
}

} // namespace

int TBand::DataLevel() const
{
    // DetailData is number 7 and MasterData number 6, so it gives 7 - 6 + 1 = 2.
    return IsData(FType) ? int(FType) - int(MasterData) + 1 : 0;
}

bool TBand::CanHold(const TComponent& child) const
{
    const TFamily family = child.Kind().Family;
    // TComponent::Insert asks this and throws on a no, so a band cannot be put on another band.
    return !Vertical && (family == TFamily::View || family == TFamily::DotMatrixView);
}

TKind TBand::DeclareKind(TBandType type, const QString& name, const QString& caption)
{
    TProperties own;
    // Child is qualified because the plain name means the field TBand::Child inside this class.
    if (IsAmong(type,
                {Header, Footer, MasterData, DetailData, SubdetailData, GroupHeader, GroupFooter, TBandType::Child}))
        own.push_back(Member("Vertical", &TBand::Vertical));
    if (!IsAmong(type, {PageFooter, ColumnFooter, Overlay}))
        own.push_back(Member("Grow", &TBand::Grow));
    if (!IsAmong(type, {PageHeader, PageFooter, ColumnHeader, ColumnFooter, Overlay})) {
        own.push_back(Member("AllowSplit", &TBand::AllowSplit));
        own.push_back(Member("StartNewPage", &TBand::StartNewPage));
    }
    // Differs from the list for Grow: a PageFooter cannot grow, yet it can name a child band.
    if (!IsAmong(type, {ColumnFooter, Overlay}))
        own.push_back(Member("Child", &TBand::Child).As(BandName));
    if (IsAmong(type, {Header, GroupHeader}))
        own.push_back(Member("RepeatOnEachPage", &TBand::RepeatOnEachPage));
    if (type == GroupHeader)
        own.push_back(Member("Condition", &TBand::Condition).As(Expression));
    if (IsData(type)) {
        own.push_back(Member("DataSet", &TBand::DataSet).As(DataSetName));
        own.push_back(Member("RowCount", &TBand::RowCount).Within(0, 1'000'000));
    }

    // Create captures the type by value because it is called after this function has returned.
    return {
        .Name = name,
        .Caption = caption,
        .Family = TFamily::Band,
        .Create = [type] { return std::make_unique<TBand>(type); },
        .Properties = Join({IdentityProperties(), BoundsProperties(), own, FontProperties(), HandlerProperties()}),
        .DefaultSize = {0, 20},
    };
}

const TKind& TBand::Kind() const
{
    // The entries must stand in the order of TBandType, since the lookup goes by number:
    // MasterData is 6 and so comes seventh. Two swapped entries would still compile, but give both
    // bands the wrong properties. The captions are translated once, at the first call.
    static const std::array<TKind, BandTypeCount> kinds{
        DeclareKind(ReportTitle, "ReportTitle", tr("Report Title")),
        DeclareKind(ReportSummary, "ReportSummary", tr("Report Summary")),
        DeclareKind(PageHeader, "PageHeader", tr("Page Header")),
        DeclareKind(PageFooter, "PageFooter", tr("Page Footer")),
        DeclareKind(Header, "Header", tr("Header")),
        DeclareKind(Footer, "Footer", tr("Footer")),
        DeclareKind(MasterData, "MasterData", tr("Master Data")),
        DeclareKind(DetailData, "DetailData", tr("Detail Data")),
        DeclareKind(SubdetailData, "SubdetailData", tr("Subdetail Data")),
        DeclareKind(Data4, "FourthData", tr("Data 4th level")),
        DeclareKind(Data5, "FifthData", tr("Data 5th level")),
        DeclareKind(Data6, "SixthData", tr("Data 6th level")),
        DeclareKind(GroupHeader, "GroupHeader", tr("Group Header")),
        DeclareKind(GroupFooter, "GroupFooter", tr("Group Footer")),
        DeclareKind(TBandType::Child, "Child", tr("Child")),
        DeclareKind(ColumnHeader, "ColumnHeader", tr("Column Header")),
        DeclareKind(ColumnFooter, "ColumnFooter", tr("Column Footer")),
        DeclareKind(Overlay, "Overlay", tr("Overlay")),
    };
    return kinds.at(size_t(FType));
}

} // namespace harbane::reports
