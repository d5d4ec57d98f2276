#pragma once

#include "tests/support/Test.h"

namespace harbane::test {

/// Sets a test program up before its application object exists: no display, and for every test new private folders,
/// a running clock and the "C" locale.
class TTestRun
{
public:
    TTestRun(int& argc, char** argv);

private:
    TPrivateFolders FBetweenTests;
};

} // namespace harbane::test
