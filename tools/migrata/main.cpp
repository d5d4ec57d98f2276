#include "tools/migrata/ui/mgProgram.h"

int main(int argc, char** argv)
{
    return harbane::migrata::RunMigrata(argc, argv);
}
