#pragma once

#include <QString>

#include <vector>

namespace harbane::checkin {

/// A right as the user editor offers it.
struct TSecurityItem
{
    QString Text;
    QString Desc;
    int String = 0;
    int Position = 0; ///< from 0, unlike the file's SecID
    std::vector<TSecurityItem> Items;
};

/// The groups of scSecurityItemList.xml. Throws EError when the file is missing, malformed or empty: an editor
/// that knew only some of the rights would take the others away.
std::vector<TSecurityItem> LoadSecurityItems(const QString& programFolder);

} // namespace harbane::checkin
