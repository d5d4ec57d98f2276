// A stored fingerprint template: it is read or refused, and what is read writes a record that reads the same.

#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::checkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto finger = ReadTemplateRecord(fuzz::Bytes(data, size));
    if (!finger)
        return 0;
    const QByteArray written = WriteTemplateRecord(*finger);
    fuzz::Require(written.size() == TemplateRecordSize, "a written record has the wrong size");
    const auto again = ReadTemplateRecord(written);
    fuzz::Require(again.has_value(), "a written record cannot be read");
    fuzz::Require(WriteTemplateRecord(*again) == written, "a record changes when it is read again");
    return 0;
}
