/*
 * Calls an export of Cloudlink by name with an application code, loading the library for that one
 * call.
 */
#include "common/bindings/ciRemoteDBInterface.h"

#include "common/bindings/VXLibrary.h"

namespace harbane {
namespace {

const QString Cloudlink = "Cloudlink";

void CallExport(const char* name, const QString& appCode)
{
    // Checked first, because the constructor below throws when the library is missing.
    if (!TSuiteLibrary::IsInstalled(Cloudlink))
        return;
    TSuiteLibrary library(Cloudlink);
    // Find gives null for a missing export, where Bind would throw.
    if (auto* call = library.Find<void(const char16_t*)>(name))
        call(WideText(appCode));
}

} // namespace

bool IsCloudlinkInstalled()
{
    return TSuiteLibrary::IsInstalled(Cloudlink);
}

void CallShowClientLogin(const QString& appCode)
{
    CallExport("ShowClientLogin", appCode);
}

void CallShowClientDatabases(const QString& appCode)
{
    CallExport("ShowClientDatabases", appCode);
}

} // namespace harbane
