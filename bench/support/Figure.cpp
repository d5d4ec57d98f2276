/*
 * Holds the registry of figures, the stopwatch and the memory readings that the benchmarks share,
 * and prints their results. A figure enters itself in the map when it is constructed, and its
 * function then measures with the helpers here and reports against a budget.
 */
#include "bench/support/Figure.h"

#include "common/system/VXFiles.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>
#include <fstream>

namespace harbane::bench {
namespace {

double StatusMegabytes(const QString& name)
{
    const QString status = ReadFileBytes("/proc/self/status");
    // The kernel gives kilobytes, so 204800 kB becomes 200. A name that isn't found yields 0.
    return QRegularExpression(name + R"(:\s+(\d+) kB)").match(status).captured(1).toDouble() / 1024;
}

void PrintFigure(const QString& name, double value, const QString& unit, const char* budgetWord, double budget, bool ok)
{
    std::printf("%-30s %10.2f %-6s %-6s %10.2f %-6s %s\n", qPrintable(name), value, qPrintable(unit), budgetWord,
                budget, qPrintable(unit), ok ? "ok" : "MISSED");
    // Flushing gets each line out even if a later step ends the process.
    std::fflush(stdout);
}

} // namespace

TFigure::TFigure(const QString& name, std::function<void()> measure)
{
    // A second figure of the same name replaces the first.
    All()[name] = std::move(measure);
}

std::map<QString, std::function<void()>>& TFigure::All()
{
    // Created on first use, because figures in other source files register during static
    // initialization, whose order across files is not fixed.
    static std::map<QString, std::function<void()>> figures;
    return figures;
}

void Report(const QString& name, double value, const QString& unit, double budget)
{
    PrintFigure(name, value, unit, "budget", budget, value <= budget);
}

void ReportAtLeast(const QString& name, double value, const QString& unit, double budget)
{
    PrintFigure(name, value, unit, "needs", budget, value >= budget);
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double MedianMilliseconds(int rounds, const std::function<void()>& work, const std::function<void()>& prepare)
{
    std::vector<double> times(rounds);
    for (double& time : times) {
        if (prepare)
            prepare();
        time = Milliseconds(work);
    }
    std::ranges::sort(times);
    // Three rounds take index 1; an even count takes the upper middle, so 50 rounds take index 25.
    // At least one round is required.
    return times[times.size() / 2];
}

double ResidentMegabytes()
{
    return StatusMegabytes("VmRSS");
}

double PeakMegabytes()
{
    return StatusMegabytes("VmHWM");
}

void ResetPeakMemory()
{
    // Writing 5 makes Linux set the peak, VmHWM, back to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace harbane::bench
