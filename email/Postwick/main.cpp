/*
 * Passes the command line to RunPostwick and returns its result.
 */
#include "email/Postwick/ui/uEmailClientClass.h"

int main(int argc, char** argv)
{
    return harbane::email::RunPostwick(argc, argv);
}
