// The build's tool that turns a readable keyboard layout into its binary resource.

#include "common/keyboard/format/VXLayoutStream.h"
#include "common/keyboard/format/VXLayoutText.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"

#include <iostream>

// Exits with 0 when the resource is written, 1 when an EError stops the work and 2 when the
// arguments are wrong.
int main(int argc, char* argv[])
{
    using namespace harbane;

    if (argc != 3) {
        std::cerr << "Usage: layout_compiler TEXT BINARY\n";
        return 2;
    }
    try {
        const TVirtualKeyLayout layout = ParseLayoutText(QString::fromUtf8(ReadFileBytes(argv[1])));
        // The text is parsed and serialised before the output is touched, so a faulty layout
        // leaves an earlier binary as it was.
        WriteFileAtomically(argv[2], WriteLayout(layout), TFileAccess::Ordinary);
        return 0;
    } catch (const EError& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
