/*
 * Picks the query for a desk search: a typed text that is blank gives none, and the id from a
 * barcode or a finger goes on as it is.
 */
#include "checkin/checkin/desks/ciStaffSearch.h"

namespace harbane::checkin {

std::optional<TRecordQuery> PrepareStaffSearch(const TVXData& data, TIndSearchType type, const QString& text,
                                               TSearchScope scope)
{
    if (!IsTyped(type))
        return PrepareIndIDSearchQuery(data, text, scope);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return type == TIndSearchType::istName ? PrepareNameSearchQuery(data, text, scope)
                                           : PreparePhoneSearchQuery(data, text, scope);
}

} // namespace harbane::checkin
