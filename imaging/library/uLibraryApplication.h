#pragma once

#include <functional>

class QApplication;

namespace harbane::imaging {

/// The application in which the library's windows live: the host's, or else one that the library makes and keeps
/// for the rest of the process. Null when there can be none: the host has an application without widgets, calls from
/// another thread than its application's, or there is no display to show windows on.
QApplication* WindowApplication();

/// Runs one call of an export: one at a time, no exception let through. Gives `failure` when another call is running
/// or when anything was thrown.
int RunExport(int failure, const std::function<int()>& call);

} // namespace harbane::imaging
