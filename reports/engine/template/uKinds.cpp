/*
 * Keeps one list of the component kinds, finds a kind in it by name and creates components from a
 * kind. The list is built on first use by asking a temporary object of each class, or of each band
 * type, for its kind. TGuide is not in it, so FindKind gives null for "Guide".
 */
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uDialogPage.h"
#include "reports/engine/template/uDotMatrix.h"

namespace harbane::reports {

namespace {

// The temporary dies at once, so this relies on Kind() returning an object that outlives it, as a
// function-local static does.
template <class... T>
void Register(std::vector<const TKind*>& kinds)
{
    (kinds.push_back(&T().Kind()), ...);
}

} // namespace

const std::vector<const TKind*>& ComponentKinds()
{
    static const auto kinds = [] {
        std::vector<const TKind*> all;
        Register<TDataPage, TReportPage, TDotMatrixPage, TDialogPage>(all);
        for (int type = 0; type < BandTypeCount; ++type)
            all.push_back(&TBand(TBandType(type)).Kind());
        Register<TTextView, TSystemTextView, TPictureView, TShapeView, TBarcodeView, TRichTextView, TChartView,
                 TSubreportView>(all);
        Register<TDotMatrixText, TDotMatrixLine, TDotMatrixCommand>(all);
        Register<TLabelControl, TTextBoxControl, TCheckBoxControl, TChoiceListControl, TButtonControl>(all);
        return all;
    }();
    return kinds;
}

const TKind* FindKind(QStringView name)
{
    // Case matters here, unlike in TKind::Find.
    const auto found =
        std::ranges::find(ComponentKinds(), name, [](const TKind* kind) { return QStringView(kind->Name); });
    return found == ComponentKinds().end() ? nullptr : *found;
}

std::unique_ptr<TComponent> CreateComponent(const TKind& kind)
{
    // A list item such as TGuide derives straight from TPersistent, and the downcast below would
    // be invalid for it.
    Q_ASSERT(kind.Family != TFamily::ListItem);
    return std::unique_ptr<TComponent>(static_cast<TComponent*>(kind.Create().release()));
}

} // namespace harbane::reports
