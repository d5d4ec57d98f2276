#pragma once

namespace harbane::checkin {

/// DivazAr, from the start of the process to its end; returns the exit code.
int RunDivazAr(int argc, char** argv);

} // namespace harbane::checkin
