#pragma once

#include "common/data/VXData.h"

namespace harbane::test {

/// Each row as one text, its values joined by "|".
QStringList Lines(TVXData& data, const QString& sql, const TParams& params = {});

QStringList TableNames(TVXData& data);

/// Fails the test unless every table holds the same rows in both.
void ExpectSameRows(TVXData& one, TVXData& other);

} // namespace harbane::test
