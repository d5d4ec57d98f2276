/*
 * Hands the command line to RunDivazAr and returns its result.
 */
#include "checkin/app/ui/ciProgram.h"

int main(int argc, char** argv)
{
    return harbane::checkin::RunDivazAr(argc, argv);
}
