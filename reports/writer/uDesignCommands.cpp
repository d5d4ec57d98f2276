/*
 * Carries out the designer's commands on selected objects and on whole pages: deleting, aligning,
 * grouping, restacking, selecting, and adding, renaming or moving pages. Most commands first
 * collect what they may act on and return early when that is too little; only then do they open a
 * TDesignEdit, change the report through it and commit. Grouping goes through the document's
 * SetProperty instead, and SelectAll changes nothing but the selection. The page commands also
 * follow the link between a sub-report and its page, which is held as a page name.
 */
#include "reports/writer/uDesignCommands.h"

#include "common/text/VXStrings.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/uDesignGeometry.h"

namespace harbane::reports {

bool DeleteSelection(TDesignDocument& document)
{
    std::vector<TComponent*> doomed;
    for (TComponent* component : document.Selection()) {
        const TFamily family = component->Kind().Family;
        if (family != TFamily::Page && family != TFamily::Report && !component->Restrictions.DontDelete)
            doomed.push_back(component);
    }
    // What lies on a band that goes goes with it, and is not taken out twice.
    std::erase_if(doomed, [&](const TComponent* component) {
        for (const TComponent* above = component->Parent(); above; above = above->Parent())
            if (std::ranges::find(doomed, above) != doomed.end())
                return true;
        return false;
    });
    if (doomed.empty())
        return false;

    TDesignEdit edit(document);
    for (TComponent* component : doomed) {
        // The sub-reports are looked at before the component is removed, since each only names its
        // page. The page is removed as well if it is found directly under the report.
        std::vector<TComponent*> inside = component->Descendants();
        inside.push_back(component);
        for (TComponent* each : inside)
            if (const auto* subreport = dynamic_cast<TSubreportView*>(each))
                if (TComponent* page = edit.Report().Find(subreport->Page); page && page->Parent() == &edit.Report())
                    edit.Remove(*page);
        edit.Remove(*component);
    }
    edit.Commit();
    return true;
}

} // namespace harbane::reports

namespace harbane::reports {

namespace {

// Bands, pages and the report itself do not count, so the commands built on this pass over them in
// a mixed selection.
bool IsObject(const TComponent& component)
{
    const TFamily family = component.Kind().Family;
    return family == TFamily::View || family == TFamily::DotMatrixView || family == TFamily::DialogControl;
}

std::vector<TComponent*> SelectedObjects(const TDesignDocument& document)
{
    std::vector<TComponent*> objects;
    std::ranges::copy_if(document.Selection(), std::back_inserter(objects), [](TComponent* c) { return IsObject(*c); });
    return objects;
}

// Returns the bounds with one edge, centre or extent changed. Moves keep the size, and the two
// size cases keep the left and top edges where they are.
QRectF Aligned(TObjectAlignment alignment, QRectF bounds, const QRectF& lead, const QRectF& container)
{
    using enum TObjectAlignment;
    switch (alignment) {
    case Lefts:
        bounds.moveLeft(lead.left());
        break;
    case Rights:
        bounds.moveRight(lead.right());
        break;
    case Tops:
        bounds.moveTop(lead.top());
        break;
    case Bottoms:
        bounds.moveBottom(lead.bottom());
        break;
    case HorizontalCentres:
        bounds.moveCenter({lead.center().x(), bounds.center().y()});
        break;
    case VerticalCentres:
        bounds.moveCenter({bounds.center().x(), lead.center().y()});
        break;
    case CentreInBandHorizontally:
        bounds.moveCenter({container.center().x(), bounds.center().y()});
        break;
    case CentreInBandVertically:
        bounds.moveCenter({bounds.center().x(), container.center().y()});
        break;
    case SameWidth:
        bounds.setWidth(lead.width());
        break;
    case SameHeight:
        bounds.setHeight(lead.height());
        break;
    // Spacing depends on all the objects at once, so AlignObjects works it out itself.
    case SpaceHorizontally:
    case SpaceVertically:
        break;
    }
    return bounds;
}

bool ChangesSize(TObjectAlignment alignment)
{
    return alignment == TObjectAlignment::SameWidth || alignment == TObjectAlignment::SameHeight;
}

} // namespace

bool AlignObjects(TDesignDocument& document, TObjectAlignment alignment)
{
    using enum TObjectAlignment;
    auto objects = SelectedObjects(document);
    // This comes before the lead is chosen, so the first object that may be changed is the one
    // that leads.
    std::erase_if(objects, [&](const TComponent* object) {
        return ChangesSize(alignment) ? object->Restrictions.DontSize : object->Restrictions.DontMove;
    });
    const bool centresInBand = alignment == CentreInBandHorizontally || alignment == CentreInBandVertically;
    const bool spaces = alignment == SpaceHorizontally || alignment == SpaceVertically;
    // Spacing needs three objects, because the outer two stand still and only those between move.
    // Aligning needs a lead and one more, while centring in a band works for a single object.
    if (objects.empty() || (!centresInBand && objects.size() < (spaces ? 3U : 2U)))
        return false;

    TDesignEdit edit(document);
    bool moved = false;
    if (spaces) {
        const bool across = alignment == SpaceHorizontally;
        const auto start = [across](const TComponent* c) {
            return across ? PaperBounds(*c).left() : PaperBounds(*c).top();
        };
        std::ranges::stable_sort(objects, {}, start);
        const qreal first = start(objects.front());
        // Left or top edges are spread evenly, not the gaps between objects: starts at 10, 20 and
        // 70 give a step of 30, and the middle object moves to 40.
        const qreal step = (start(objects.back()) - first) / qreal(objects.size() - 1);
        for (size_t index = 1; index + 1 < objects.size(); ++index) {
            QRectF bounds = PaperBounds(*objects[index]);
            across ? bounds.moveLeft(first + step * qreal(index)) : bounds.moveTop(first + step * qreal(index));
            edit.Touch(*objects[index]);
            SetPaperBounds(*objects[index], bounds);
            moved = true;
        }
    } else {
        // Taken as a value before the loop, so every object is measured against the same
        // rectangle.
        const QRectF lead = PaperBounds(*objects.front());
        for (TComponent* object : objects) {
            // An object that lies on no band is centred between the page's margins.
            const auto* page = dynamic_cast<const TReportPage*>(object->Parent());
            const QRectF container = page ? page->PrintArea() : PaperBounds(*object->Parent());
            const QRectF bounds = Aligned(alignment, PaperBounds(*object), lead, container);
            // The lead usually ends up here, as it already matches itself. If every object does,
            // nothing is committed and the result is false.
            if (bounds == PaperBounds(*object))
                continue;
            edit.Touch(*object);
            SetPaperBounds(*object, bounds);
            moved = true;
        }
    }
    if (moved)
        edit.Commit();
    return moved;
}

void GroupSelection(TDesignDocument& document)
{
    const auto objects = SelectedObjects(document);
    if (objects.size() < 2)
        return;
    // The highest number in the whole report is sought, not just on this page, so the new group
    // joins no other: with groups 1 and 3 in use, the next is 4. UngroupSelection writes 0, which
    // stands for no group.
    int highest = 0;
    for (const TComponent* component : document.Report().Descendants())
        highest = std::max(highest, component->Group);
    document.SetProperty(objects, QStringLiteral("Group"), highest + 1);
}

void UngroupSelection(TDesignDocument& document)
{
    const auto objects = SelectedObjects(document);
    if (!objects.empty())
        document.SetProperty(objects, QStringLiteral("Group"), 0);
}

namespace {

void Restack(TDesignDocument& document, bool front)
{
    const auto objects = SelectedObjects(document);
    if (objects.empty())
        return;
    TDesignEdit edit(document);
    // Each object is put at the very end or the very start, so the order of handling decides how
    // they lie among themselves. For A and B sent to the back, B goes to 0 first and A then goes
    // before it, which leaves A, B as when both are brought to the front.
    for (TComponent* object : front ? objects : std::vector(objects.rbegin(), objects.rend())) {
        TComponent& parent = *object->Parent();
        parent.Insert(parent.Take(*object), front ? -1 : 0);
    }
    edit.Commit();
    document.Select(objects);
}

} // namespace

void BringToFront(TDesignDocument& document)
{
    Restack(document, true);
}

void SendToBack(TDesignDocument& document)
{
    Restack(document, false);
}

void SelectAll(TDesignDocument& document)
{
    if (!document.Page())
        return;
    // With one band chosen, or one object on a band, all is what that band holds.
    const TComponent* within = document.Page();
    // When neither case applies, as with a selected page or an object on no band, the whole page
    // remains the range.
    if (const auto& selection = document.Selection(); selection.size() == 1) {
        if (const auto* band = dynamic_cast<const TBand*>(selection.front()))
            within = band;
        else if (const auto* holder = selection.front()->Ancestor<TBand>())
            within = holder;
    }
    std::vector<TComponent*> objects;
    std::ranges::copy_if(within->Descendants(), std::back_inserter(objects),
                         [](TComponent* component) { return IsObject(*component); });
    document.Select(objects);
}

} // namespace harbane::reports

namespace harbane::reports {

// Only a report page can be printed by a sub-report, so other pages give null without a search.
TSubreportView* SubreportOf(const TReportTemplate& report, const TPage& page)
{
    const auto* reportPage = dynamic_cast<const TReportPage*>(&page);
    return reportPage ? report.SubreportOf(*reportPage) : nullptr;
}

namespace {

// Gathers the pages printed by sub-reports in the container, at any depth. A page is listed before
// its own sub-reports are followed, so pages that print each other do not recurse without end.
void CollectInnerPages(const TReportTemplate& report, const TComponent& container, std::vector<TComponent*>& pages)
{
    for (TComponent* component : container.Descendants())
        if (const auto* subreport = dynamic_cast<TSubreportView*>(component))
            if (TComponent* inner = report.Find(subreport->Page);
                inner && inner->Parent() == &report && std::ranges::find(pages, inner) == pages.end()) {
                pages.push_back(inner);
                CollectInnerPages(report, *inner, pages);
            }
}

} // namespace

TPage& NewPage(TDesignDocument& document)
{
    const auto pages = document.Pages();
    // The check for an empty list matters, since all_of is true for no pages and would make the
    // first page a dot-matrix one. A single page of another class also leads to a plain page.
    const bool dotMatrix = !pages.empty() && std::ranges::all_of(pages, [](const TPage* page) {
        return dynamic_cast<const TDotMatrixPage*>(page) != nullptr;
    });
    TDesignEdit edit(document);
    std::unique_ptr<TComponent> page = CreateComponent(*FindKind(dotMatrix ? u"DotMatrixPage" : u"Page"));
    page->Name = edit.Report().UniqueName(QStringLiteral("Page"));
    auto& added = static_cast<TPage&>(edit.Report().Insert(std::move(page)));
    edit.Commit();
    return added;
}

bool MayDeletePage(const TDesignDocument& document, const TPage& page)
{
    if (dynamic_cast<const TDataPage*>(&page))
        return false;
    const TReportTemplate& report = document.Report();
    // Pages printed by a sub-report and pages that are not report pages do not count towards the
    // one that must stay. If Page1 holds the sub-report that prints Page2, Page2 may go, but Page1
    // may not unless there is a further report page.
    if (SubreportOf(report, page) || !dynamic_cast<const TReportPage*>(&page))
        return true;
    const auto pages = document.Pages();
    return std::ranges::any_of(pages, [&](const TPage* other) {
        return other != &page && dynamic_cast<const TReportPage*>(other) && !SubreportOf(report, *other);
    });
}

bool DeletePage(TDesignDocument& document, TPage& page)
{
    if (!MayDeletePage(document, page))
        return false;
    TDesignEdit edit(document);
    TReportTemplate& report = edit.Report();
    // The page itself heads the list, so a sub-report further in that prints it does not add it
    // again.
    std::vector<TComponent*> pages{&page};
    CollectInnerPages(report, page, pages);
    // Looked up while the page is still in the report.
    TSubreportView* printer = SubreportOf(report, page);
    for (TComponent* each : pages)
        edit.Remove(*each);
    if (printer && printer->Parent())
        edit.Remove(*printer);
    edit.Commit();
    const auto left = document.Pages();
    document.SetPage(left.empty() ? nullptr : left.front());
    return true;
}

QString PageNameOf(const QString& typed)
{
    // A copy is made because replace works in place. Other characters unfit for a name are left
    // for RenamePage to refuse.
    QString name = typed;
    return name.replace(' ', '_');
}

void RenamePage(TDesignDocument& document, TPage& page, const QString& name)
{
    // The page's own name is not free in the report, so without this test spelling it differently
    // would be refused as taken. The check stands before the edit, so a refusal changes nothing.
    const bool same = SameText(page.Name, name);
    if (!IsIdentifier(name) || (!same && !document.Report().IsFreeName(name)))
        throw EError(QCoreApplication::translate("TDesignDocument", "This name is not valid or is already in use."));
    TDesignEdit edit(document);
    // The sub-reports must be changed before the page, as they are recognised by its old name.
    for (TComponent* component : edit.Report().Descendants())
        if (auto* subreport = dynamic_cast<TSubreportView*>(component);
            subreport && SameText(subreport->Page, page.Name)) {
            edit.Touch(*subreport);
            subreport->Page = name;
        }
    edit.Touch(page);
    page.Name = name;
    edit.Commit();
}

void MovePage(TDesignDocument& document, TPage& page, const TPage& before)
{
    // The first place in the report is neither moved nor given away, and a negative index is
    // refused by the same test.
    const int to = document.Report().IndexOf(before);
    if (&page == &before || to < 1 || document.Report().IndexOf(page) < 1)
        return;
    TDesignEdit edit(document);
    // The target index was read before the page is taken out. In the order D, A, B, C, moving A to
    // C uses index 3 and gives D, B, C, A; moving C to A uses index 1 and gives D, C, A, B.
    edit.Report().Insert(edit.Report().Take(page), to);
    edit.Commit();
}

} // namespace harbane::reports
