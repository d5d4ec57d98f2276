#pragma once

#include <QString>

#include <optional>

namespace harbane::cloud {

/// The three values with which a customer logs in to the hosted service.
struct TCustomerCredentials
{
    QString CustomerName;
    QString Username;
    QString Password;

    bool operator==(const TCustomerCredentials&) const = default;
};

/// Credentials handed over as one text, "prefix:Base64 of customer|user|key"; the prefix may be left out, and a
/// further colon ends the Base64. Nothing unless all three values are there.
std::optional<TCustomerCredentials> ReadEncodedCredentials(const QString& text);

} // namespace harbane::cloud
