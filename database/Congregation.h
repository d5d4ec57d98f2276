#pragma once

#include <QStringList>

namespace harbane {

class TVXData;

/// The first family of every sample, and the ways in which its head can identify at a kiosk.
struct TSampleFamily
{
    QString FamilyID;
    QStringList MemberIDs; ///< the head, the spouse and three children, as far as the sample reaches
    QString LastName;
    QString PassCode;
    QString KeyFob;
    QString EnvelopeNumber;
};

/// Adds an invented church of exactly `people` people, at least one, in one transaction; docs/database.md says what
/// it holds. The rows depend only on that number and on Today(). A database takes one sample.
TSampleFamily AddCongregation(TVXData& data, int people);

} // namespace harbane
