#pragma once

#include "reports/engine/pages/uPaper.h"
#include "reports/engine/template/uComponent.h"

#include <QMarginsF>

namespace harbane::reports {

class TPage : public TComponent
{
};

/// The first page of every report. It prints nothing.
class TDataPage : public TPage
{
public:
    TDataPage();

    const TKind& Kind() const override;
};

/// A line that the report writer snaps to.
struct TGuide : TPersistent
{
    bool Vertical = false;
    qreal Position = 0;

    const TKind& Kind() const override;
};

class TReportPage : public TPage
{
public:
    TPaper Paper;
    qreal LeftMargin = 10 * UnitsPerMillimetre;
    qreal TopMargin = 10 * UnitsPerMillimetre;
    qreal RightMargin = 10 * UnitsPerMillimetre;
    qreal BottomMargin = 10 * UnitsPerMillimetre;
    int Columns = 1;
    qreal ColumnGap = 0;
    QColor Color; ///< invalid for bare paper
    TFrame Frame; ///< along the margins
    std::vector<TGuide> Guides;
    bool LargeDesignHeight = false; ///< the report writer shows five times the paper's height

    QMarginsF Margins() const { return {LeftMargin, TopMargin, RightMargin, BottomMargin}; }
    /// The paper within its margins.
    QRectF PrintArea() const { return QRectF({}, Paper.PageSize()).marginsRemoved(Margins()); }
    qreal ColumnWidth() const { return (PrintArea().width() - ColumnGap * (Columns - 1)) / Columns; }

    const TKind& Kind() const override;
    bool CanHold(const TComponent& child) const override;

protected:
    static TProperties PageProperties();
};

} // namespace harbane::reports
