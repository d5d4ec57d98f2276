#pragma once

#include <QList>
#include <QStringList>

#include <array>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;
class TDataDictionary;

/// A person's three addresses, of which any may be empty.
using TEmailAddresses = std::array<QString, 3>;

/// Somebody who may collect a person.
struct TAuthorizedAdult
{
    QString IndID;
    QString Name;
    /// Followed by " *" for an adult of the person's own family.
    QString Relationship;
    TEmailAddresses Emails;
    /// What the desk can ask to make sure who it is: one text for each of the fields that were asked for.
    QStringList Verification;
};

/// Each adult once: the person's own family first, and in it the head.
QList<TAuthorizedAdult> LoadAuthorizedForCheckOut(TVXData& data, const TAppConfiguration& config,
                                                  const TDataDictionary& dictionary, const QString& indID,
                                                  const QList<int>& verifyFieldIDs);

TEmailAddresses LoadEmailAddresses(TVXData& data, const QString& indID);

/// An entry of a menu that sends mail.
struct TEmailChoice
{
    QString Caption;
    QString Recipients;
};

/// One for each address, and when there are several, one for all of them.
QList<TEmailChoice> EmailChoices(const TEmailAddresses& addresses, const TDataDictionary& dictionary);

} // namespace harbane::checkin
