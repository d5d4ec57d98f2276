/*
 * Keeps a report template under edit and turns finished edits that changed something into steps
 * for undo and redo. A change opens a TDesignEdit, touches and alters components, then commits;
 * the document has its keeper capture a snapshot, drops the steps ahead and appends the new one.
 * An edit that ends without a commit makes the keeper restore its last snapshot instead. After a
 * restore the page and the selection are looked up by name, because the objects behind the old
 * pointers may have been replaced.
 */
#include "reports/writer/uDesignDocument.h"

#include "reports/engine/template/uPages.h"

namespace harbane::reports {

namespace {

QStringList NamesOf(const std::vector<TComponent*>& components)
{
    QStringList names;
    for (const TComponent* component : components)
        names.append(component->Name);
    return names;
}

// Climbs from the component itself, so a page counts as lying on itself and can stay in the
// selection.
bool LiesOn(const TComponent& component, const TPage& page)
{
    for (const TComponent* above = &component; above; above = above->Parent())
        if (above == &page)
            return true;
    return false;
}

} // namespace

// The fields are initialised in the order of their declaration: the keeper captures FReport in its
// own constructor, so the report has to be moved in first, and the first step is what the keeper
// then holds.
TDesignDocument::TDesignDocument(TReportTemplate report, QObject* parent)
    : QObject(parent), FReport(std::move(report)), FKeeper(FReport), FSteps{FKeeper.Current()}
{
    const auto pages = Pages();
    FPage = pages.empty() ? nullptr : pages.front();
    SelectPage();
}

TDesignDocument::~TDesignDocument() = default;

void TDesignDocument::Load(TReportTemplate report)
{
    Q_ASSERT(!FOpenEdit);
    // The keeper refers to FReport itself, so the new template is assigned in place; the capture
    // that follows replaces the nodes noted for the old objects.
    FReport = std::move(report);
    FSteps = {FKeeper.CaptureAll()};
    FStep = 0;
    const auto pages = Pages();
    FPage = pages.empty() ? nullptr : pages.front();
    SelectPage();
    SetModified(false);
    emit PageChanged();
    emit SelectionChanged();
    emit Changed();
}

std::vector<TPage*> TDesignDocument::Pages() const
{
    std::vector<TPage*> pages;
    for (auto* page : FReport.ChildrenOf<TPage>())
        if (!dynamic_cast<TDataPage*>(page))
            pages.push_back(page);
    return pages;
}

void TDesignDocument::SetPage(TPage* page)
{
    if (page == FPage)
        return;
    FPage = page;
    SelectPage();
    emit PageChanged();
    emit SelectionChanged();
}

// A page that is shown anew is selected itself, so that the inspector shows it.
void TDesignDocument::SelectPage()
{
    FSelection.clear();
    if (FPage)
        FSelection.push_back(FPage);
}

void TDesignDocument::SetScript(const QString& script)
{
    if (script == FReport.Script)
        return;
    FReport.Script = script;
    SetModified(true);
}

bool TDesignDocument::IsSelected(const TComponent& component) const
{
    return std::ranges::find(FSelection, &component) != FSelection.end();
}

void TDesignDocument::Select(std::vector<TComponent*> components)
{
    std::erase_if(components, [this](TComponent* component) { return !FPage || !LiesOn(*component, *FPage); });
    // The same object twice would be moved twice.
    std::vector<TComponent*> unique;
    for (TComponent* component : components)
        if (std::ranges::find(unique, component) == unique.end())
            unique.push_back(component);
    // The order counts: choosing B, A after A, B is a new selection and is signalled.
    if (unique == FSelection)
        return;
    FSelection = std::move(unique);
    emit SelectionChanged();
}

void TDesignDocument::SetModified(bool modified)
{
    if (modified == FModified)
        return;
    FModified = modified;
    emit ModifiedChanged(modified);
}

void TDesignDocument::Undo()
{
    if (CanUndo())
        GoTo(FStep - 1);
}

void TDesignDocument::Redo()
{
    if (CanRedo())
        GoTo(FStep + 1);
}

void TDesignDocument::GoTo(size_t step)
{
    Q_ASSERT(!FOpenEdit);
    // Names are taken before the restore, which may destroy the objects that FPage and FSelection
    // point to.
    const QString pageName = FPage ? FPage->Name : QString();
    const QStringList selected = NamesOf(FSelection);
    FStep = step;
    FKeeper.Restore(FSteps[step]);
    Reattach(pageName, selected);
    SetModified(true);
    emit Changed();
}

void TDesignDocument::Reattach(const QString& pageName, const QStringList& selected)
{
    // Only compared with the new pointer at the end, never followed, since the page may no longer
    // exist.
    TPage* const oldPage = FPage;
    const bool scriptShown = !FPage;
    FPage = nullptr;
    if (!scriptShown) {
        const auto pages = Pages();
        auto* named = dynamic_cast<TPage*>(FReport.Find(pageName));
        // A page whose name is gone after the step gives way to the first designed page, or to
        // null if there is none.
        FPage = named && !dynamic_cast<TDataPage*>(named) ? named : pages.empty() ? nullptr : pages.front();
    }
    std::vector<TComponent*> found;
    if (FPage)
        for (const QString& name : selected)
            if (TComponent* component = FPage->Find(name))
                found.push_back(component);
    FSelection = std::move(found);
    if (FPage != oldPage)
        emit PageChanged();
    emit SelectionChanged();
}

void TDesignDocument::SetProperty(const std::vector<TComponent*>& components, const QString& name,
                                  const QVariant& value)
{
    // If Change throws, the edit goes out of scope without a commit and its destructor rolls back.
    // When A takes the value and B refuses it, A gets its old value back as well.
    TDesignEdit edit(*this);
    for (TComponent* component : components) {
        if (component->Restrictions.DontModify)
            continue;
        edit.Touch(*component);
        component->Change(component->Kind().Named(name), value);
    }
    edit.Commit();
}

void TDesignDocument::NotifyMoving()
{
    emit Moving();
}

void TDesignDocument::Record(const std::unordered_set<const TComponent*>& touched)
{
    // A copy, because Capture replaces the keeper's current snapshot. An edit that ends with the
    // same root node adds no step and sends no signal.
    const TSnapshot before = FKeeper.Current();
    const TSnapshot& after = FKeeper.Capture(touched);
    if (after == before)
        return;
    // Drops what could still be redone. With five steps and FStep at 2, three are kept, the new
    // one becomes the fourth and FStep moves to 3.
    FSteps.resize(FStep + 1);
    FSteps.push_back(after);
    ++FStep;

    std::erase_if(FSelection, [this](TComponent* component) { return !FKeeper.Contains(component); });
    if (FPage && !FKeeper.Contains(FPage)) {
        const auto pages = Pages();
        FPage = pages.empty() ? nullptr : pages.front();
        emit PageChanged();
    }
    SetModified(true);
    emit SelectionChanged();
    emit Changed();
}

void TDesignDocument::RollBack(const std::unordered_set<const TComponent*>& touched)
{
    const QString pageName = FPage ? FPage->Name : QString();
    const QStringList selected = NamesOf(FSelection);
    // Nothing was captured since the edit began, so the current snapshot is the state before it;
    // the touched set tells the keeper whose properties can differ from their nodes.
    FKeeper.Restore(FKeeper.Current(), &touched);
    Reattach(pageName, selected);
    emit Changed();
}

TDesignEdit::TDesignEdit(TDesignDocument& document) : FDocument(document)
{
    Q_ASSERT(!document.FOpenEdit);
    document.FOpenEdit = this;
}

TDesignEdit::~TDesignEdit()
{
    FDocument.FOpenEdit = nullptr;
    // Runs before the fields are destroyed, so FTouched and the components in FRemoved still exist
    // during the rollback.
    if (!FDone)
        FDocument.RollBack(FTouched);
}

void TDesignEdit::Remove(TComponent& component)
{
    Q_ASSERT(component.Parent());
    std::erase(FDocument.FSelection, &component);
    // Owning the removed component keeps its address taken, so no component created during the
    // edit can be mistaken for it in the keeper's table.
    FRemoved.push_back(component.Parent()->Take(component));
}

void TDesignEdit::Commit()
{
    Q_ASSERT(!FDone);
    FDone = true;
    // Closed before recording, because a slot that answers the signals may call Undo or Load,
    // which assert that no edit is open.
    FDocument.FOpenEdit = nullptr;
    FDocument.Record(FTouched);
}

} // namespace harbane::reports
