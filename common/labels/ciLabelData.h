#pragma once

#include "common/data/VXVirtualTable.h"

namespace harbane {

// What label templates print from. Check-In fills these data sets at a check-in, and the report library fills them
// with samples for whoever designs a label; docs/labels.md lists their fields.

/// The categories of the report catalogue that hold labels.
constexpr int BadgeCategory = 44;
constexpr int ClaimTicketCategory = 45;
constexpr int DropItemCategory = 46;

/// Rows, and the name under which a template finds them.
struct TLabelData
{
    QString DataSetName;
    THBVirtualTable Table;
};

/// What a badge says besides the person's own row. None of it is ever cut short.
struct TBadgeTexts
{
    QString Events; ///< each line ends in CR LF
    QString Allergies;
    QString SpecialNeeds;
    QString ActionCodes;
};

/// "BadgeData": the fields of `person`, then the four texts.
TLabelData BadgeData(const TRecord& person, const TBadgeTexts& texts);
/// "ClaimTicketData": one row, dated now.
TLabelData ClaimTicketData(const QString& sessionID);
/// "DropOffItemData": a row for each item, dated now.
TLabelData DropOffItemData(const QString& name, const QString& sessionID, const QStringList& items);

/// The fields of the list that the check-out windows show and print.
void AddCheckedInFields(TFieldDefs& fields);

} // namespace harbane
