/*
 * Turns the selection into bytes and such bytes back into components on the page shown.
 * CopySelection works on clones, so the document stays as it is. Paste renames what it reads,
 * inserts it, attaches it to bands and then arranges the bands, all in one edit. The two meet in
 * the stored bounds, which for anything but a band are relative to the page's origin.
 */
#include "reports/writer/uDesignClipboard.h"

namespace harbane::reports {

namespace {

void GiveFreeNames(TComponent& component, TReportTemplate& report, QSet<QString>& taken)
{
    for (TComponent* each : [&] {
             auto all = component.Descendants();
             all.insert(all.begin(), &component);
             return all;
         }()) {
        // Names within the pasted set must not clash either, so taken holds those given so far,
        // case-folded. With Memo1 and Memo2 in the report, a pasted Memo1 tries both and becomes
        // Memo3.
        if (!IsIdentifier(each->Name) || !report.IsFreeName(each->Name) || taken.contains(each->Name.toCaseFolded())) {
            QString name;
            for (int number = 1; name.isEmpty() || !report.IsFreeName(name) || taken.contains(name.toCaseFolded());
                 ++number)
                name = each->Kind().Name + QString::number(number);
            each->Name = name;
        }
        taken.insert(each->Name.toCaseFolded());
    }
}

} // namespace

QByteArray CopySelection(const TDesignDocument& document)
{
    std::vector<std::unique_ptr<TComponent>> copies;
    for (const TComponent* component : document.Selection()) {
        const TFamily family = component->Kind().Family;
        if (family == TFamily::Page || family == TFamily::Report)
            continue;
        // What lies on a selected band comes with it.
        bool carried = false;
        for (const TComponent* above = component->Parent(); above && !carried; above = above->Parent())
            carried = document.IsSelected(*above);
        if (carried)
            continue;
        // Measured from the page's margins, so that a paste puts it where it stood on the paper.
        std::unique_ptr<TComponent> copy = component->Clone();
        // With the page's origin at 10 and an object at 30 on the paper, the copy is stored at 20.
        // A band keeps its own bounds.
        if (!dynamic_cast<const TBand*>(component) && document.Page())
            copy->SetBounds(PaperBounds(*component).translated(-OriginOf(*document.Page())));
        copies.push_back(std::move(copy));
    }
    std::vector<const TComponent*> copied;
    for (const auto& copy : copies)
        copied.push_back(copy.get());
    return copied.empty() ? QByteArray() : ComponentsToBytes(copied);
}

int Paste(TDesignDocument& document, const QByteArray& bytes, const TDesignLayout& layout)
{
    TPage* page = document.Page();
    if (!page || bytes.isEmpty())
        return 0;
    // Read before the edit begins, so that bytes that throw leave the document untouched.
    TComponent::TChildren pasted = ComponentsFromBytes(bytes);

    TDesignEdit edit(document);
    QSet<QString> taken;
    std::vector<TComponent*> placed;
    for (auto& component : pasted) {
        GiveFreeNames(*component, edit.Report(), taken);
        if (!page->CanHold(*component))
            continue;
        placed.push_back(&page->Insert(std::move(component)));
    }
    // Attaching waits until everything is inserted, so that an object can find a band that was
    // pasted after it.
    for (TComponent* component : placed)
        AttachToBand(*component);
    if (auto* reportPage = dynamic_cast<TReportPage*>(page))
        ArrangeBands(*reportPage, layout);
    edit.Commit();
    document.Select(placed);
    return int(placed.size());
}

} // namespace harbane::reports
