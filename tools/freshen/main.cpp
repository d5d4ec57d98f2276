#include "tools/freshen/ui/fwProgram.h"

int main(int argc, char** argv)
{
    return harbane::freshen::RunFreshen(argc, argv);
}
