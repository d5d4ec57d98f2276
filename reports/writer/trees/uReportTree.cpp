#include "reports/writer/trees/uReportTree.h"

#include "reports/engine/template/uPages.h"

#include <QCoreApplication>

namespace harbane::reports {

namespace {

void AddChildren(TOutlineNode& node, TComponent& component)
{
    for (const auto& child : component.Children()) {
        if (child->Name == u"Data")
            continue;
        // What a data page holds for preparing the data is no part of the report's outline, but its dialogs are.
        if (dynamic_cast<const TDataPage*>(&component) && child->Kind().Family != TFamily::DialogControl)
            continue;
        TOutlineNode& added = node.Children.emplace_back(TOutlineNode{.Text = child->Name, .Component = child.get()});
        AddChildren(added, *child);
    }
}

} // namespace

TOutlineNode ReportOutline(TReportTemplate& report)
{
    TOutlineNode root{.Text = QCoreApplication::translate("ReportTree", "Report"), .Component = &report};
    AddChildren(root, report);
    return root;
}

} // namespace harbane::reports
