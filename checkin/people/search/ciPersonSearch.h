#pragma once

#include "checkin/frame/grids/ciRecordQuery.h"

namespace harbane::checkin {

// Searches for what somebody has typed. They only prepare: TGridData::LoadGrid runs the result, and so does its Open.
// The text is trimmed; "%" and "_" in it are wildcards, and every other character stands for itself.

struct TSearchScope
{
    bool IncludeInactive = false;
    /// Only adults who may collect somebody.
    bool AuthorizedOnly = false;
};

/// Finds the beginnings of "last, first" or "first last"; of one name or an envelope number; or of an e-mail address.
TRecordQuery PrepareNameSearchQuery(const TVXData& data, const QString& text, TSearchScope scope = {});
/// Finds the text anywhere in the home or mobile number, however either is punctuated.
TRecordQuery PreparePhoneSearchQuery(const TVXData& data, const QString& text, TSearchScope scope = {});
TRecordQuery PrepareIndIDSearchQuery(const TVXData& data, const QString& indID, TSearchScope scope = {});

/// The name search among the active people; with `contains` the text may stand anywhere in a value.
/// Of families it finds those with such a member.
TRecordQuery BuildQuickSearchSQL(const TVXData& data, const QString& text, bool contains,
                                 TSelectFieldsType type = TSelectFieldsType::ftIndividuals);

/// Everybody, active or not, whose names begin so.
TRecordQuery PrepareDuplicateQuery(const QString& first, const QString& last);

// The pieces of a search.

/// The test of an expression against the parameter `name`, whose value comes from LikePattern.
QString Like(const QString& expression, const QString& name);
QString LikePattern(const QString& text, bool contains);
/// A phone column without its punctuation.
QString PhoneDigits(const QString& column);

} // namespace harbane::checkin
