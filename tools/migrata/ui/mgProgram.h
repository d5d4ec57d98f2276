#pragma once

namespace harbane::migrata {

/// The converter, from its start to its exit code.
int RunMigrata(int argc, char** argv);

} // namespace harbane::migrata
