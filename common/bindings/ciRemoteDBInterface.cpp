#include "common/bindings/ciRemoteDBInterface.h"

#include "common/bindings/VXLibrary.h"

namespace harbane {
namespace {

const QString Cloudlink = "Cloudlink";

} // namespace

bool IsCloudlinkInstalled()
{
    return TSuiteLibrary::IsInstalled(Cloudlink);
}

void CallShowClientLogin(const QString& appCode)
{
    if (!IsCloudlinkInstalled())
        return;
    TSuiteLibrary library(Cloudlink);
    if (auto* showClientLogin = library.Find<void(const char16_t*)>("ShowClientLogin"))
        showClientLogin(WideText(appCode));
}

} // namespace harbane
