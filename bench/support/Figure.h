#pragma once

#include <QString>

#include <functional>
#include <map>

namespace harbane::bench {

/// Declares a figure. It runs in a process of its own, with private folders and the fixtures of tests/support:
///
///     const TFigure Identify("identify", [] {
///         const double floor = MedianMilliseconds(50, ...);
///         Report("identify/sqlite", MedianMilliseconds(50, ...), "ms", std::min(25.0, 1.5 * floor));
///     });
struct TFigure
{
    TFigure(const QString& name, std::function<void()> measure);

    static std::map<QString, std::function<void()>>& All();
};

/// Prints the figure's line, which ends in "ok" when the value is within the budget and else in "MISSED".
void Report(const QString& name, double value, const QString& unit, double budget);
/// The same for a figure that must reach its budget, as a rate does.
void ReportAtLeast(const QString& name, double value, const QString& unit, double budget);

double Milliseconds(const std::function<void()>& work);

/// `prepare` runs before each round and is not timed.
double MedianMilliseconds(int rounds, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// This process's resident memory, now and at its highest since ResetPeakMemory().
double ResidentMegabytes();
double PeakMegabytes();
void ResetPeakMemory();

} // namespace harbane::bench
