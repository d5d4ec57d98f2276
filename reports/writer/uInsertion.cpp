/*
 * Adds new objects and bands to the page that the document shows. InsertObject and InsertBand
 * refuse what the page cannot take before a TDesignEdit begins, then build and name the new
 * component, hand it to the page, arrange the bands, commit and select it. Once the page owns the
 * component, the code works on it through the reference that Insert returned. A band's Top is
 * provisional until ArrangeBands has run.
 */
#include "reports/writer/uInsertion.h"

#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignPainter.h"

namespace harbane::reports {

TComponent* InsertObject(TDesignDocument& document, const TKind& kind, const QRectF& bounds,
                         const TSampleFormat& sample, const TDesignLayout& layout,
                         const std::function<void(TComponent&)>& prepare)
{
    TPage* page = document.Page();
    if (!page)
        return nullptr;
    // CanHold is asked about a finished object, so the object is made first; a refused one is
    // freed on return.
    std::unique_ptr<TComponent> object = CreateComponent(kind);
    if (!page->CanHold(*object))
        return nullptr;

    TDesignEdit edit(document);
    TReportTemplate& report = edit.Report();
    object->Name = report.UniqueName(kind.Name);
    if (auto* text = dynamic_cast<TCustomTextView*>(object.get()))
        sample.ApplySample(*text);
    // A new barcode prints the code it shows until it is given one of its own.
    if (auto* barcode = dynamic_cast<TBarcodeView*>(object.get()))
        barcode->Expression = u'\'' + SampleBarcode.toString() + u'\'';
    // Runs after the name, the sample's look and the barcode's code are set, so it can replace
    // them. Bounds that it sets do not last, as the placing below overwrites them.
    if (prepare)
        prepare(*object);
    // Dragging leftwards or upwards gives negative sizes, which normalizing turns round. If either
    // side is then 0, both take the default: a flat 80 × 0 drag keeps its corner but not its width
    // of 80.
    QRectF placed = bounds.normalized();
    if (placed.width() <= 0 || placed.height() <= 0)
        placed.setSize(kind.DefaultSize.isEmpty() ? DefaultObjectSize : kind.DefaultSize);

    TComponent& added = page->Insert(std::move(object));
    SetPaperBounds(added, placed);
    AttachToBand(added);
    if (auto* subreport = dynamic_cast<TSubreportView*>(&added)) {
        // Its page follows the report's last page, and is designed like any other.
        std::unique_ptr<TComponent> inner = CreateComponent(*FindKind(u"Page"));
        inner->Name = report.UniqueName(QStringLiteral("Page"));
        subreport->Page = inner->Name;
        report.Insert(std::move(inner));
    }
    if (auto* reportPage = dynamic_cast<TReportPage*>(page))
        ArrangeBands(*reportPage, layout);
    edit.Commit();
    document.Select({&added});
    return &added;
}

bool MayInsertBand(const TReportPage& page, TBandType type)
{
    using enum TBandType;
    static const QList<TBandType> once{ReportTitle, ReportSummary, PageHeader, PageFooter, ColumnHeader, ColumnFooter};
    if (!once.contains(type))
        return true;
    // Only the type is compared, so a vertical band counts as well.
    const auto bands = page.ChildrenOf<TBand>();
    return std::ranges::none_of(bands, [type](const TBand* band) { return band->Type() == type; });
}

TBand* InsertBand(TDesignDocument& document, TBandType type, const TDesignLayout& layout,
                  const TBandPlacement& placement)
{
    auto* page = dynamic_cast<TReportPage*>(document.Page());
    if (!page || !MayInsertBand(*page, type))
        return nullptr;
    TDesignEdit edit(document);
    auto band = std::make_unique<TBand>(type);
    band->Name = edit.Report().UniqueName(band->Kind().Name);
    // Size 20 gives a vertical band a Left and a Width of 20.
    if (placement.Vertical) {
        band->Vertical = true;
        band->Left = placement.Size;
        band->Width = placement.Size;
    }
    band->Height = placement.Size;
    qreal bottom = 0;
    for (const TBand* other : page->ChildrenOf<TBand>())
        if (!other->Vertical)
            bottom = std::max(bottom, other->Top + other->Height);
    // With free bands, a lowest edge of 100 and a caption of 16 give 120 before snapping, and
    // rounding to 8 decimals drops floating-point residue. Otherwise 1e4 merely sorts the band
    // behind the others until they are stacked.
    band->Top = layout.FreeBands ? std::round(layout.Snap(bottom + layout.BandCaption + 4) * 1e8) / 1e8 : 1e4;
    if (TBand* parent = placement.ChildOf) {
        // Between the band and the child it had; stacking puts it right below.
        edit.Touch(*parent);
        // If the parent had child A, the new band now points to A and the parent to the new band;
        // without a child, the empty name is passed on. A parent at 100 with height 40 gives a
        // stacked band a Top of 120.
        band->Child = std::exchange(parent->Child, band->Name);
        band->Top =
            layout.FreeBands ? parent->Top + parent->Height + layout.BandCaption + 4 : parent->Top + parent->Height / 2;
    }
    TBand& added = static_cast<TBand&>(page->Insert(std::move(band)));
    ArrangeBands(*page, layout);
    edit.Commit();
    document.Select({&added});
    return &added;
}

} // namespace harbane::reports
