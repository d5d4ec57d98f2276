/*
 * Builds the property tables of the data page, the report page and its guides, and says what a
 * report page can hold. PageProperties() is the part that report and dot-matrix pages share. Paper
 * width, height and code are computed properties, because setting one of them can change another
 * part of the same TPaper.
 */
#include "reports/engine/template/uPages.h"

#include "reports/engine/template/uPropertyTable.h"

namespace harbane::reports {

using namespace table;

namespace {

/// A paper that is given another size is no longer the standard one.
TProperty PaperSide(const QString& name, qreal& (QSizeF::*side)())
{
    // Works on a copy, because rwidth and rheight need a QSizeF that is not const.
    const auto get = [side](const TReportPage& page) {
        QSizeF size = page.Paper.Size;
        return qreal((size.*side)());
    };
    // std::exchange stores the new length and gives back the old one. Writing the length a side
    // already has therefore keeps a standard code, while going from 100 to 120 makes the paper
    // custom.
    const auto set = [side](TReportPage& page, qreal length) {
        if (std::exchange((page.Paper.Size.*side)(), length) != length)
            page.Paper.Code = CustomPaperCode;
    };
    return Computed<TReportPage>(name, get, set).As(Length).Within(1, MaxLength);
}

TProperty PaperCode()
{
    QStringList codes;
    for (const TPaper& paper : StandardPapers())
        codes.append(QString::number(paper.Code));
    codes.append(QString::number(CustomPaperCode));

    const auto get = [](const TReportPage& page) { return page.Paper.Code; };
    // A code for which FromCode gives nothing, keeps the present size as a custom paper. The
    // right-hand side is complete before the assignment, so old is still intact when it is read.
    const auto set = [](TReportPage& page, int code) {
        const TPaper& old = page.Paper;
        page.Paper = TPaper::FromCode(code, old.Orientation).value_or(TPaper::Custom(old.Size, old.Orientation));
    };
    return Computed<TReportPage>("PaperSize", get, set).OneOf(codes);
}

} // namespace

TDataPage::TDataPage()
{
    Width = Height = 1000;
}

const TKind& TDataPage::Kind() const
{
    static const TKind kind =
        Declare<TDataPage>("DataPage", tr("Data Page"), TFamily::Page, {IdentityProperties(), BoundsProperties()});
    return kind;
}

const TKind& TGuide::Kind() const
{
    // AsPosition allows negative values, which the default limits of a number would refuse.
    static const TProperties own{
        Member("Vertical", &TGuide::Vertical),
        Member("Position", &TGuide::Position).AsPosition(),
    };
    static const TKind kind = DeclareItem<TGuide>("Guide", {own});
    return kind;
}

// TDotMatrixPage inherits this, so either page takes both ordinary and dot-matrix views.
bool TReportPage::CanHold(const TComponent& child) const
{
    const TFamily family = child.Kind().Family;
    return family == TFamily::Band || family == TFamily::View || family == TFamily::DotMatrixView;
}

TProperties TReportPage::PageProperties()
{
    // The sides come before the code, so when SetProperties restores a page, a standard code has
    // the last word on the size and a custom one keeps the sides just stored. Columns starts at 1
    // because ColumnWidth() divides by it.
    const TProperties own{
        PaperSide("PaperWidth", &QSizeF::rwidth),
        PaperSide("PaperHeight", &QSizeF::rheight),
        PaperCode(),
        Member("Orientation", &TReportPage::Paper, &TPaper::Orientation),
        Member("LeftMargin", &TReportPage::LeftMargin).AsExtent(),
        Member("TopMargin", &TReportPage::TopMargin).AsExtent(),
        Member("RightMargin", &TReportPage::RightMargin).AsExtent(),
        Member("BottomMargin", &TReportPage::BottomMargin).AsExtent(),
        Member("Columns", &TReportPage::Columns).Within(1, 100),
        Member("ColumnGap", &TReportPage::ColumnGap).AsExtent(),
        Member("Guides", &TReportPage::Guides),
        Member("LargeDesignHeight", &TReportPage::LargeDesignHeight),
    };
    return Join({IdentityProperties(), own, HandlerProperties()});
}

const TKind& TReportPage::Kind() const
{
    static const TProperties own{Member("Color", &TReportPage::Color)};
    static const TKind kind =
        Declare<TReportPage>("Page", tr("Report Page"), TFamily::Page,
                             {PageProperties(), own, FrameOf(&TReportPage::Frame), FontOf(&TComponent::Font)});
    return kind;
}

} // namespace harbane::reports
