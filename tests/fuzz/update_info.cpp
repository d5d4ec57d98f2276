// The update server's version file: a version that is believed never names a setup program outside its folder.

#include "tests/fuzz/FuzzTarget.h"
#include "tools/freshen/fwVersionInfo.h"

using namespace harbane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto published = freshen::ReadPublishedVersion(fuzz::InputFile(fuzz::Bytes(data, size), "rq2url.inf"));
    if (published.SystemVersion != 0)
        fuzz::Require(freshen::IsPlainFileName(published.SetupFileName), "a setup file name leaves its folder");
    fuzz::Require(published.SystemVersion >= 0, "a negative version is believed");
    return 0;
}
