/*
 * Keeps states of a component tree as immutable-style nodes that share whatever did not change,
 * and brings the live tree back to any of them. Read builds nodes from the children upwards and
 * reuses the node noted for a component in FNodeOf when nothing below it differs. RestoreInto
 * walks down and compares those notes with the target to skip what already fits. Capture and
 * restore both end by replacing FNodeOf and FCurrent, so the next call starts from the tree as it
 * stands.
 */
#include "reports/writer/uDesignSnapshot.h"

#include "common/text/VXStrings.h"

namespace harbane::reports {

namespace {

// The script has an editor and an undo list of its own; an undo step on a page leaves its text alone.
const QString ScriptProperty = QStringLiteral("Script");

QVariantMap PropertiesOf(const TComponent& component)
{
    QVariantMap values = component.Properties();
    if (component.Kind().Family == TFamily::Report)
        values.remove(ScriptProperty);
    return values;
}

bool SameNode(const TComponent& component, const TSnapshotNode& node)
{
    // Kinds are compared by address, so this relies on one kind object for each type of component.
    return &component.Kind() == node.Kind
           && SameText(component.Name, node.Properties.value(QStringLiteral("Name")).toString());
}

} // namespace

TSnapshotKeeper::TSnapshotKeeper(TReportTemplate& report) : FReport(report)
{
    CaptureAll();
}

const TSnapshot& TSnapshotKeeper::Capture(const std::unordered_set<const TComponent*>& touched)
{
    TNodeMap nodes;
    // Read still looks into FNodeOf while it fills the new map, so the two are swapped only
    // afterwards. Components no longer in the tree drop out with the old map.
    FCurrent = Read(FReport, &touched, nodes);
    FNodeOf = std::move(nodes);
    return FCurrent;
}

const TSnapshot& TSnapshotKeeper::CaptureAll()
{
    FNodeOf.clear();
    TNodeMap nodes;
    FCurrent = Read(FReport, nullptr, nodes);
    FNodeOf = std::move(nodes);
    return FCurrent;
}

TSnapshot TSnapshotKeeper::Read(const TComponent& component, const std::unordered_set<const TComponent*>* touched,
                                TNodeMap& nodes)
{
    std::vector<TSnapshot> children;
    children.reserve(component.Children().size());
    // Children come first because a parent is judged by its child nodes. A changed label gives new
    // nodes to the label, its band, the page and the report; their neighbours keep theirs.
    for (const auto& child : component.Children())
        children.push_back(Read(*child, touched, nodes));

    const auto old = FNodeOf.find(&component);
    const bool known = old != FNodeOf.end() && touched;
    TSnapshot node;
    if (known && !touched->contains(&component) && old->second->Children == children) {
        node = old->second;
    } else {
        auto fresh = std::make_shared<TSnapshotNode>();
        fresh->Kind = &component.Kind();
        // An untouched component whose children changed takes over its old properties unread. A
        // property changed without a Touch is therefore missing from the step.
        fresh->Properties = known && !touched->contains(&component) ? old->second->Properties : PropertiesOf(component);
        fresh->Children = std::move(children);
        // A touched component that ends as it was keeps its old node, so that undoing it costs nothing.
        if (known && fresh->Properties == old->second->Properties && fresh->Children == old->second->Children)
            node = old->second;
        else
            node = std::move(fresh);
    }
    nodes.emplace(&component, node);
    return node;
}

void TSnapshotKeeper::Restore(const TSnapshot& snapshot, const std::unordered_set<const TComponent*>* touched)
{
    TNodeMap nodes;
    RestoreInto(FReport, snapshot, nodes, touched);
    FNodeOf = std::move(nodes);
    // Set last, because the caller may pass the keeper's own current snapshot, as a rollback does.
    FCurrent = snapshot;
}

void TSnapshotKeeper::KeepNodes(const TComponent& component, TNodeMap& nodes) const
{
    nodes.emplace(&component, FNodeOf.at(&component));
    for (const auto& child : component.Children())
        KeepNodes(*child, nodes);
}

void TSnapshotKeeper::RestoreInto(TComponent& component, const TSnapshot& target, TNodeMap& nodes,
                                  const std::unordered_set<const TComponent*>* touched)
{
    const auto old = FNodeOf.find(&component);
    // The same node means the same subtree, which is skipped whole. During a rollback the live
    // tree may differ from its notes, as additions and removals are not reported, so every level
    // is visited.
    if (!touched && old != FNodeOf.end() && old->second == target) {
        KeepNodes(component, nodes);
        return;
    }
    // Asks whether both maps share their data, which needs no comparison of values. Equal maps
    // held apart are merely written once more.
    if (old == FNodeOf.end() || !old->second->Properties.isSharedWith(target->Properties)
        || (touched && touched->contains(&component)))
        component.SetProperties(target->Properties);

    // The children that are still there in the same order are left in place; only the rest is taken out and put
    // back, so that a step on one band does not reshuffle a page of a thousand objects.
    const auto& now = component.Children();
    const bool sameOrder = now.size() == target->Children.size()
                           && std::ranges::equal(now, target->Children, [](const auto& child, const TSnapshot& node) {
                                  return SameNode(*child, *node);
                              });
    if (sameOrder) {
        for (size_t index = 0; index < now.size(); ++index)
            RestoreInto(*now[index], target->Children[index], nodes, touched);
    } else {
        // With A, B, C present and B, D wanted, B is moved out of the pool, D is created, and A
        // and C are destroyed with the pool. A used entry stays behind as null, hence the test of
        // child before its name is read.
        std::vector<std::unique_ptr<TComponent>> pool;
        while (!component.Children().empty())
            pool.push_back(component.Take(*component.Children().back()));
        for (const TSnapshot& node : target->Children) {
            const auto found =
                std::ranges::find_if(pool, [&](const auto& child) { return child && SameNode(*child, *node); });
            std::unique_ptr<TComponent> child = found != pool.end() ? std::move(*found) : CreateComponent(*node->Kind);
            TComponent& placed = component.Insert(std::move(child));
            RestoreInto(placed, node, nodes, touched);
        }
    }
    nodes.emplace(&component, target);
}

} // namespace harbane::reports
