#pragma once

#include "common/data/VXVirtualTable.h"

#include <QList>

#include <type_traits>

namespace harbane::checkin {

/// What `read` makes of each row, in their order.
template <std::invocable<const TRecord&> Read>
auto ReadRows(const THBVirtualTable& rows, Read read)
{
    QList<std::invoke_result_t<Read, const TRecord&>> items;
    items.reserve(rows.RecordCount());
    for (const TRecord& row : rows)
        items.append(read(row));
    return items;
}

} // namespace harbane::checkin
