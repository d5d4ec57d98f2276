#pragma once

namespace harbane::setwise {

/// Runs the wizard and, once it has finished, starts DivazAr.
int RunSetwise(int argc, char** argv);

} // namespace harbane::setwise
