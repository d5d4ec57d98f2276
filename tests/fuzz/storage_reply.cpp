// The storage server's listings and error replies: they are read or refused with an error.

#include "common/net/VXStorage.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (const char* element : {"Bucket", "Contents", "Error"}) {
        try {
            (void)ReadStorageElements(bytes, QString::fromLatin1(element));
        } catch (const EStorageError&) {
        }
    }
    return 0;
}
