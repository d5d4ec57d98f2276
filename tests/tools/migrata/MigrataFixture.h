#pragma once

#include "tests/support/TestDatabase.h"
#include "tools/migrata/mgSource.h"

namespace harbane::test {

/// The two families whom the old files know: 9000000000000100 (head …101, spouse …102, children …103 and …104) and
/// 9000000000000200 (head …201, child …202). With `strangers`, two people without a family and one whose place in
/// the family is unknown (…105).
void AddVersion1People(TVXData& data, bool strangers = false);

/// The twelve tables with a few rows, whose ids have gaps as a church's old file has them: after a sound conversion
/// …103 needs a hearing aid, carries the code EPI and goes to Children's Church.
migrata::TMemorySource SmallVersion1Source();

/// Every row of the table, as text, in the order of its first column.
QStringList TableRows(TVXData& data, const QString& table);
/// The same for every table that a conversion touches.
QStringList CheckInRows(TVXData& data);

} // namespace harbane::test
