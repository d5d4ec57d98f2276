// A report template: it loads or is refused with an error, and a template that loads saves and loads again.

#include "common/system/VXErrors.h"
#include "reports/engine/template/uReportTemplate.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::reports;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGuiApplication();
    const QByteArray bytes = fuzz::Bytes(data, size);
    try {
        (void)ComponentsFromBytes(bytes);
    } catch (const EError&) {
    }
    TReportTemplate report;
    try {
        report = TReportTemplate::FromBytes(bytes);
    } catch (const EError&) {
        return 0;
    }
    const QByteArray saved = report.ToBytes();
    try {
        fuzz::Require(TReportTemplate::FromBytes(saved).ToBytes() == saved, "a saved template changes when it loads");
    } catch (const EError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::Require(false, "a saved template does not load");
    }
    return 0;
}
