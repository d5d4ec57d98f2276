#pragma once

#include "reports/engine/template/uComponent.h"

namespace harbane::reports {

/// Numbered as in the report writer's band menu.
enum class TBandType {
    ReportTitle,
    ReportSummary,
    PageHeader,
    PageFooter,
    Header,
    Footer,
    MasterData,
    DetailData,
    SubdetailData,
    Data4,
    Data5,
    Data6,
    GroupHeader,
    GroupFooter,
    Child,
    ColumnHeader,
    ColumnFooter,
    Overlay
};
inline constexpr int BandTypeCount = int(TBandType::Overlay) + 1;

/// A strip of a page that is printed as a whole. Bands follow each other in the order of `Top`, vertical ones in that
/// of `Left`. A vertical band holds no objects: it repeats those of the horizontal bands that lie within its width.
class TBand : public TComponent
{
public:
    explicit TBand(TBandType type) : FType(type) {}

    // Which of these a band has depends on its type, and its kind's table tells.
    bool Vertical = false;
    bool Grow = false;
    bool AllowSplit = false;
    bool StartNewPage = false;
    bool RepeatOnEachPage = false;
    QString Child;
    QString DataSet;
    int RowCount = 1; ///< how often a data band without a data set is printed
    QString Condition;

    TBandType Type() const { return FType; }
    /// 1 for master data to 6; 0 for any other band.
    int DataLevel() const;

    const TKind& Kind() const override;
    bool CanHold(const TComponent& child) const override;

private:
    static TKind DeclareKind(TBandType type, const QString& name, const QString& caption);

    TBandType FType;
};

} // namespace harbane::reports
