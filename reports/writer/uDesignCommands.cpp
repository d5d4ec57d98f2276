#include "reports/writer/uDesignCommands.h"

#include "reports/engine/template/uViews.h"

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
