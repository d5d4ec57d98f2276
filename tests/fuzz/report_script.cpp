// A report's script, its expressions and the texts with expressions in them: each compiles or is refused with an
// error. The first byte chooses which; the rest is the source.

#include "common/system/VXErrors.h"
#include "reports/engine/script/uParser.h"
#include "reports/engine/script/uScript.h"
#include "reports/engine/script/uTextTemplate.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::reports;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString source = QString::fromUtf8(fuzz::Bytes(data + 1, size - 1));
    try {
        switch (data[0] % 4) {
        case 0:
            (void)TScript::Compile(source);
            break;
        case 1:
            (void)syntax::CompileExpression(source, {});
            break;
        case 2:
            (void)TTextTemplate::Compile(source);
            break;
        default:
            (void)FindExpressions(source);
            (void)syntax::ReadFieldReference(source);
            break;
        }
    } catch (const EError&) {
    }
    return 0;
}
