/*
 * Builds lists of label templates, out of the report catalogue or a fixed table, and finds a
 * preview picture for an entry. Both lists start from NewList, whose optional first entry keeps
 * the default BadgeID of 0, and LoadBadgePreview knows it by that.
 */
#include "checkin/checkin/labels/ciBadgeListInfoData.h"

namespace harbane::checkin {
namespace {

TBadgeList NewList(bool addNotSelected)
{
    return addNotSelected ? TBadgeList{{.BadgeName = QObject::tr("Not Selected")}} : TBadgeList();
}

} // namespace

TBadgeList LoadBadgeList(const TReportLoader& catalogue, int categoryID, bool addNotSelected)
{
    TBadgeList list = NewList(addNotSelected);
    for (const TReportInfo& report : catalogue.Reports()) {
        if (report.CategoryID == categoryID)
            list.append({.BadgeID = report.ReportID,
                         .BadgeName = report.ReportName,
                         .BadgeDesc = report.ReportDescription,
                         .IsSystem = report.System == TReportKind::Standard,
                         .BadgeImageFile = catalogue.PreviewFileOf(report.ReportFile),
                         .BadgeFileName = report.ReportFile});
    }
    return list;
}

TBadgeList LoadMobileBadgeList(const TReportLoader& catalogue, bool addNotSelected)
{
    // Their ids count from 1, in this order.
    static constexpr std::pair<const char*, const char*> badges[] = {
        {"ChildBadge1 4x2in", "ChildBadge1.jpg"},      {"ChildBadge2 4x2in", "ChildBadge2.jpg"},
        {"NameBadge1 4x2in", "NameBadge1.jpg"},        {"NameBadge2 4x2in", "NameBadge2.jpg"},
        {"ChildBadge1 3x2in", "ChildBadge13x2in.jpg"}, {"ChildBadge2 3x2in", "ChildBadge23x2in.jpg"},
        {"NameBadge1 3x2in", "NameBadge13x2in.jpg"},   {"NameBadge2 3x2in", "NameBadge23x2in.jpg"},
    };

    TBadgeList list = NewList(addNotSelected);
    // The first entry gets 1 and the last 8. A badge added anywhere but at the end would shift the
    // ids of those after it.
    for (int id = 0; const auto& [name, picture] : badges)
        list.append({.BadgeID = ++id,
                     .BadgeName = name,
                     .IsSystem = true,
                     .BadgeImageFile = catalogue.IsInstalled(picture) ? picture : ""});
    return list;
}

QImage LoadBadgePreview(const TReportLoader& catalogue, const TBadgeInfoData& badge)
{
    if (badge.BadgeID == 0)
        return {};
    // A custom template gets the common picture even if it has a BadgeImageFile, and so does a
    // system template whose own picture isn't installed, as its BadgeImageFile is empty then.
    const bool hasOwn = badge.IsSystem && !badge.BadgeImageFile.isEmpty();
    return catalogue.LoadReportPreview(hasOwn ? badge.BadgeImageFile : "CustomBadge.jpg");
}

} // namespace harbane::checkin
