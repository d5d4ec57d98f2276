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

// The two fields whose choices no table holds.
constexpr int GenderField = 22;
constexpr int GradeField = 24;

/// Whether the field's column holds a value's text, not its key: city, state, carrier route, country and title.
constexpr bool StoresDescription(int fieldID)
{
    return fieldID == 2 || fieldID == 42 || fieldID == 43 || fieldID == 44 || fieldID == 72;
}

} // namespace harbane::checkin
