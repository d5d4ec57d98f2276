// The request file that another program hands the e-mail sender: it is read or refused with an error.

#include "email/Postwick/uProcessEmailDataFile.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::email;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TEmailMessage message;
    try {
        ReadEmailDataFile(message, fuzz::InputFile(fuzz::Bytes(data, size), "request.json"));
    } catch (const EError&) {
    }
    return 0;
}
