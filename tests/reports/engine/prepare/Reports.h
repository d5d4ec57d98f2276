#pragma once

#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/prepare/uPrepare.h"
#include "tests/support/Test.h"

namespace harbane::reports::test {

using namespace harbane::test;

/// `<Report>` around its content.
TReportTemplate ReportOf(const QString& content);
/// A page of 200 by 100 units without margins.
QString SmallPage(const QString& content, const QString& attributes = {});
/// A band with one text, both 20 high: five of them fill a small page. Bands follow in the order of the calls.
QString Band(const QString& kind, const QString& text, const QString& attributes = {},
             const QString& textAttributes = {});
QString Script(const QString& source);

/// Kids (ID, Name, Room, Fee): Ann and Ben in A; Cy, Di and Ed in B; the fees are 1, 2, 4, 8 and 16.
/// Pets (Kid, Name, Legs), their detail: Ann has Rex and Tweety, and Cy has Tom.
TDataSetList Kids();

/// Throws unless the preparation succeeds.
TPreparedPages Prepared(const QString& content, const TDataSetList& data = Kids(), const TPrepareOptions& options = {});
/// The texts of each page, parted by "|".
QStringList TextsOf(const TPreparedPages& pages);
/// The first item with that text; throws when there is none.
const TPageItem& ItemWith(const TPreparedPage& page, const QString& text);

/// A file of docs/reports/examples.
QString ExampleFile(const QString& name);
TDataSetList ExampleData();

} // namespace harbane::reports::test
