#pragma once

#include "checkin/people/ciCheckInRecord.h"
#include "common/data/VXData.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace harbane::checkin {

// How the adults who may collect somebody identify at a kiosk, and pass codes for many of them at once.

/// One row per such adult, by last and then first name: `authpersonid`, `family_id`, `first_name`, `prefername`,
/// `mid_name`, `last_name`, `env_no`, `email1`, `passcode`, `keyfobcode`, `captured` ("True" or "False") and the
/// `dateadded` of one of their fingerprints.
THBQuery LoadSelfCheckInMethods(TVXData& data);

struct TPassCodeHolder
{
    QString IndID;
    QString FamilyID;
    QString PassCode; ///< the one that they hold, if any
};

/// Gives each of them a new pass code that nobody holds, so that their old one stops working. All of them get one, in
/// one transaction, or none does: then the result is empty. `onStep` is told of each person.
[[nodiscard]] std::optional<QStringList> AssignPassCodes(TVXData& data, const QList<TPassCodeHolder>& people,
                                                         const std::function<void()>& onStep = {},
                                                         const std::function<QString()>& draw = RandomPassCode);
/// Takes their pass codes from those who have one, all or none.
[[nodiscard]] bool UnassignPassCodes(TVXData& data, const QList<TPassCodeHolder>& people,
                                     const std::function<void()>& onStep = {});

/// A comma-separated file of first name, last name, pass code, envelope number and e-mail, under a line of headings:
/// UTF-8, each value in quotes with its own quotes doubled, and each line ended by CR LF.
QByteArray PassCodeCsv(const QList<QStringList>& lines);

} // namespace harbane::checkin
