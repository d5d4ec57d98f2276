#pragma once

namespace harbane::freshen {

/// The updater, from its command line to its exit code.
int RunFreshen(int argc, char** argv);

} // namespace harbane::freshen
