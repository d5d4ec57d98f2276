#pragma once

#include "checkin/people/search/ciPersonSearch.h"

#include <optional>

namespace harbane::checkin {

/// The ways in which the staffed desk looks for an adult.
enum class TIndSearchType { istName, istPhone, istBarCode, istFingerprint };

constexpr bool IsTyped(TIndSearchType type)
{
    return type == TIndSearchType::istName || type == TIndSearchType::istPhone;
}

/// Nothing for a blank name or number. For a barcode or a finger, `text` is the person's id.
std::optional<TRecordQuery> PrepareStaffSearch(const TVXData& data, TIndSearchType type, const QString& text,
                                               TSearchScope scope);

} // namespace harbane::checkin
