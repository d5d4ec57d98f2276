#pragma once

#include "reports/engine/template/uReportTemplate.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace harbane::reports {

struct TSnapshotNode;
using TSnapshot = std::shared_ptr<const TSnapshotNode>;

/// What an undo step keeps of a page, a band or an object: its properties and what lies on it. Nodes that did not
/// change are shared between steps, and the property values share the bytes of pictures, so a step costs what it
/// changed.
struct TSnapshotNode
{
    const TKind* Kind = nullptr;
    QVariantMap Properties;
    std::vector<TSnapshot> Children;
};

/// Keeps the snapshot of a template's current state, and brings the template back to an earlier one. It works from
/// the property table alone, so it serves every kind of object and every change alike.
class TSnapshotKeeper
{
public:
    explicit TSnapshotKeeper(TReportTemplate& report);

    const TSnapshot& Current() const { return FCurrent; }

    /// Reads again the components in `touched`, whose properties may have changed; whatever was added, removed or
    /// moved to another place is found without being named.
    const TSnapshot& Capture(const std::unordered_set<const TComponent*>& touched);
    /// Reads the whole template anew, after it was replaced.
    const TSnapshot& CaptureAll();
    /// Makes the template what it was at `snapshot`. Components that are unchanged stay as they are; the others are
    /// changed in place where their kind and name still match, else made anew. The script's text is kept. With
    /// `touched`, the template has been changed since the last capture: those components, and every place, are
    /// compared, rather than trusted.
    void Restore(const TSnapshot& snapshot, const std::unordered_set<const TComponent*>* touched = nullptr);

    /// Whether the component is part of the template as last captured or restored.
    bool Contains(const TComponent* component) const { return FNodeOf.contains(component); }

private:
    using TNodeMap = std::unordered_map<const TComponent*, TSnapshot>;

    TSnapshot Read(const TComponent& component, const std::unordered_set<const TComponent*>* touched, TNodeMap& nodes);
    void RestoreInto(TComponent& component, const TSnapshot& target, TNodeMap& nodes,
                     const std::unordered_set<const TComponent*>* touched);
    void KeepNodes(const TComponent& component, TNodeMap& nodes) const;

    TReportTemplate& FReport;
    TSnapshot FCurrent;
    TNodeMap FNodeOf;
};

} // namespace harbane::reports
