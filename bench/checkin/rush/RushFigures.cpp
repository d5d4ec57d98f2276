/*
 * Lets several station processes check in families against one database at the same time, and
 * measures how many they manage in a second. Rush fills the database, starts the processes, waits
 * until all are ready and then releases them together. What they did comes back through the
 * journal that each one writes, which ReadJournals adds up. The figures run it with 16 stations on
 * the server and with 4 on a SQLite file, where a station turned away by a lock counts as well.
 */
#include "bench/support/Figure.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"
#include "database/Congregation.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestProcess.h"

#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace harbane::bench {
namespace {

using namespace test;

constexpr int People = 100'000;
constexpr int Seconds = 20;

/// What the stations' journals say of their check-ins.
struct TRush
{
    int Families = 0;
    int Failed = 0;
    /// Failures because another station held the database for too long.
    int Refused = 0;
    std::vector<double> Milliseconds;
};

// Describes the database on a station's command line. The password is not among the arguments,
// which other processes on the machine may be able to read; it goes through the environment.
QStringList DatabaseArguments(const TTOLMDBSettings& settings)
{
    if (!settings.RDBMS)
        return {"--sqlite", settings.DBDatabase};
    return {"--mariadb", QString("%1:%2/%3").arg(settings.DBServer).arg(settings.DBPort).arg(settings.DBDatabase),
            "--user", settings.DBUsername};
}

TRush ReadJournals(const QStringList& files)
{
    // These words in the last field of a failed check-in tell a lock from another cause, in
    // capitals or not.
    static const QRegularExpression lockWords("locked|busy|in use by another station",
                                              QRegularExpression::CaseInsensitiveOption);
    TRush rush;
    for (const QString& file : files) {
        for (const QString& line : DecodeTextFile(ReadFileBytes(file)).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            // A line counts if it has six fields and the first is checkin. The begin line is
            // passed over, since the outcome follows on a line of its own.
            if (fields.size() != 6 || fields[0] != "checkin" || fields[2] == "begin")
                continue;
            // Field 4 of a done line holds the milliseconds. An outcome of nobody is neither a
            // family nor a failure, and anything else has failed.
            if (fields[2] == "done") {
                ++rush.Families;
                rush.Milliseconds.push_back(fields[4].toDouble());
            } else if (fields[2] != "nobody") {
                ++rush.Failed;
                // Refused is a part of Failed and not an addition to it: five failures with two
                // for a lock give 5 and 2.
                rush.Refused += fields[5].contains(lockWords);
            }
        }
    }
    return rush;
}

/// A Sunday morning's rush: `stations` processes check the families of a church of 100,000 in, each its share of the
/// adults, each family once, without printing. Returns what they did, and sets `seconds` to how long it took.
TRush Rush(TBackEnd backEnd, int stations, double& seconds)
{
    const TTestDatabase database(backEnd);
    {
        // The block closes this connection before the stations start, so that it cannot hold a
        // lock against them.
        TVXData data;
        data.Connect(database.Settings());
        AddCongregation(data, People);
    }
    const QString program = BuildFolder() + "tests/SoakStation";
    const QString folder = TestFolder() + "rush/";
    QDir().mkpath(folder);
    // The stations take it from their environment, which they have from ours.
    qputenv("SOAK_DB_PASSWORD", database.Settings().DBPassword.toUtf8());
    const QStringList on = DatabaseArguments(database.Settings());
    // Runs once before the stations start, because they are all given the same adults.txt.
    ToolOutput(program, QStringList{"prepare"} + on + QStringList{folder + "adults.txt"});

    std::vector<std::unique_ptr<TChildProcess>> running;
    QStringList journals;
    // With 16 stations they are R1 to R16, with the indexes 0 to 15. Each has its own journal and
    // its own APPDATA folder, so that they share the database but not their settings.
    for (int i = 0; i < stations; ++i) {
        const QString name = QString("R%1").arg(i + 1);
        journals += folder + name + ".tsv";
        QDir().mkpath(folder + name);
        running.push_back(std::make_unique<TChildProcess>(
            program,
            QStringList{"run"} + on
                + QStringList{"--name", name, "--journal", journals.last(), "--adults", folder + "adults.txt", "--rush",
                              "--index", QString::number(i), "--of", QString::number(stations), "--seconds",
                              QString::number(Seconds), "--wait"},
            QStringList{"APPDATA=" + folder + name}));
    }
    // A station says that it is ready and then waits. Nobody is released until the last one is
    // ready, so slow starts do not take from the measured time.
    for (const auto& station : running) {
        if (!station->waitForReadyRead(120'000) || !station->readLine().startsWith("ready"))
            throw EError("A station did not start: " + station->readAllStandardError());
    }

    QElapsedTimer clock;
    clock.start();
    // The newline is the starting signal. It is flushed to each process at once, as no event loop
    // runs here to send it later.
    for (const auto& station : running) {
        station->write("\n");
        station->waitForBytesWritten();
    }
    for (const auto& station : running) {
        // The stations have their 20 seconds and another 60 to finish in.
        if (!station->waitForFinished((Seconds + 60) * 1000) || station->exitCode() != 0)
            throw EError("A station failed: " + station->readAllStandardError());
    }
    // The clock runs until the last station has ended, so the rate is that of the whole rush.
    seconds = double(clock.nsecsElapsed()) / 1e9;
    return ReadJournals(journals);
}

// Takes the values as a copy, since it sorts them and the caller's stay as they were.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Of 200 values, a share of 0.99 gives the index 198. A share of 1 would give 200, one past
    // the end, and is held at 199.
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void Print(const QString& name, const TRush& rush, double seconds)
{
    std::printf("%s: %d families in %.1f s, %d check-ins failed, %d of them refused for a lock; median %.1f ms\n",
                qPrintable(name), rush.Families, seconds, rush.Failed, rush.Refused,
                Percentile(rush.Milliseconds, 0.5));
}

const TFigure RushOnServer("rush", [] {
    double seconds = 0;
    const TRush rush = Rush(TBackEnd::MariaDB, 16, seconds);
    Print("rush", rush, seconds);
    // 1200 families in 20 seconds are 60 a second, which is above the 50 asked for.
    ReportAtLeast("rush", rush.Families / seconds, "/s", 50);
    Report("rush/99%", Percentile(rush.Milliseconds, 0.99), "ms", 250);
});

const TFigure RushOnFile("rush/sqlite", [] {
    double seconds = 0;
    const TRush rush = Rush(TBackEnd::SQLite, 4, seconds);
    Print("rush/sqlite", rush, seconds);
    ReportAtLeast("rush/sqlite", rush.Families / seconds, "/s", 20);
    Report("rush/sqlite/refused", rush.Refused, "times", 0);
});

} // namespace
} // namespace harbane::bench
