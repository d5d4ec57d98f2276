#pragma once

#include <QColor>
#include <QString>

namespace harbane {

struct TPasswordRating
{
    QString Verdict;
    QColor MeterColor;
    bool Good = false;
};

/// A good password is long enough and holds a letter and a digit, both of ASCII.
TPasswordRating RatePassword(const QString& password, int minimumLength);

} // namespace harbane
