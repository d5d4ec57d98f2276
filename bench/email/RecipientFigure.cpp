/*
 * Times a search by last name in the recipient dialog, from the call to Find() to the repainted
 * grid, over a SQLite database of 20,000 people. The same search first runs as a bare statement,
 * and that median sets the budget for the dialog. Both use one database and one name, so the
 * difference between them is what the form adds.
 */
#include "bench/support/Figure.h"
#include "checkin/frame/ciDataDictionary.h"
#include "database/Congregation.h"
#include "email/recipients/ui/frmEmailSearch.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/TestWindows.h"

#include <QTableView>

namespace harbane::bench {
namespace {

using namespace email;
using namespace test;

constexpr int People = 20'000;

const TFigure RecipientSearch("recipient-search", [] {
    TTestDatabase database(TBackEnd::SQLite);
    TVXData data;
    data.Connect(database.Settings());
    AddCongregation(data, People);
    // One person in a hundred.
    const QString name = "Lockwood";
    data.Execute("update csind set last_name = :name where ind_id like '%00'", {{"name", name}});
    // The dialog opens on the users.
    data.InsertRow("csuser", {{"user_id", "ADMIN"}, {"user_name", "Admin"}, {"email_id", "office@example.org"}});
    checkin::TDataDictionary dictionary;
    dictionary.Load(data);
    TGroupData groups(data);
    const QString reports = SourceFolder() + "data/reports/";
    TRecipientSearch search(data, dictionary, groups, reports);

    qsizetype found = 0;
    const double bare = MedianMilliseconds(21, [&] {
        const TPreparedSearch statement = PrepareSearch(TSearchKind::IndividualsByName, name, false, reports);
        found = data.Query(statement.Sql, statement.Params).RecordCount();
    });
    // If the ids run in sequence, 20,000 people give about 200 matches. With far fewer, both
    // medians would time an almost empty result.
    if (found < 150)
        throw EError(QString("Only %1 people are called %2").arg(found).arg(name));

    TFormEmailSearch form(search, {}, 1, {}, nullptr);
    form.resize(1024, 700);
    form.show();
    QCoreApplication::processEvents();
    Click(form, "rbIndividuals");
    Type(form, "edSearch", name);
    auto& grid = Find<QTableView>(form, "grdResults");
    const double real = MedianMilliseconds(21, [&] {
        form.Find();
        QCoreApplication::processEvents();
        // repaint() paints at once, so drawing the rows falls inside the timed round.
        grid.viewport()->repaint();
    });
    qInfo().noquote() << QString("recipient-search: the statement alone takes %1 ms").arg(bare, 0, 'f', 1);
    // A bare 20 ms allows 50 ms; from 120 ms on, the cap of 150 ms applies.
    Report("recipient-search/sqlite", real, "ms", std::min(150.0, bare + 30));
});

} // namespace
} // namespace harbane::bench
