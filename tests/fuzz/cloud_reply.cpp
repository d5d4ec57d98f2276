// The hosted service's replies: any text is taken in without harm, whatever was asked. The first byte chooses the
// request; the rest is the reply.

#include "cloud/uRDBAPI.h"
#include "common/system/VXFolders.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::cloud;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The passwords in a list are deciphered with the installation's key.
    static const bool once = (SetProgramFolder(QStringLiteral(PROGRAM_FOLDER)), true);
    (void)once;
    const auto type = static_cast<TRequestTypes>(data[0] % 6);
    TTOLMDBAPIClient client;
    client.ReadReply(type, QString::fromUtf8(fuzz::Bytes(data + 1, size - 1)));
    for (const TCloudDatabase& database : client.Databases())
        (void)database.CanBeStored();
    return 0;
}
