#pragma once

#include <QList>
#include <QString>

namespace harbane::checkin {

/// Where a reference list is kept: in csreftbl under text keys, or in cireference under numbers.
enum class TListKeys { Integer = 1, Text = 7 };

/// One value of a reference list. A number's key is its digits.
struct TListValue
{
    QString Key;
    QString Text;

    bool operator==(const TListValue&) const = default;
};

using TListValues = QList<TListValue>;

} // namespace harbane::checkin
