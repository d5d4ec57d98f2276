// A shared report's package, as it comes from the storage: it is read or refused with an error, and what is read
// names no file outside the reports folder.

#include "common/system/VXErrors.h"
#include "reports/manager/sharing/uReportPackage.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::reports;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TReportPackage package = ReadReportPackage(fuzz::Bytes(data, size));
        for (const QString& name : {package.ReportFile, package.ReportImage})
            fuzz::Require(!name.contains('/') && !name.contains('\\'), "a package names a file in another folder");
    } catch (const EError&) {
    }
    return 0;
}
