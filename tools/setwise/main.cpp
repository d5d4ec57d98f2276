/*
 * Hands the command line to RunSetwise and returns its exit code.
 */
#include "tools/setwise/ui/swProgram.h"

int main(int argc, char** argv)
{
    return harbane::setwise::RunSetwise(argc, argv);
}
