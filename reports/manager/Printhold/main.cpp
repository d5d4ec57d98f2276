// The exports of the report library. Each call builds what it needs, shows its window modally on the caller's thread,
// and takes everything down again before it returns; nothing is thrown across.

#include "common/system/VXErrorSystem.h"
#include "reports/manager/ui/uPrintholdLoader.h"

#define EXPORT extern "C" [[gnu::visibility("default")]]

namespace {

QString TextOf(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

void Run(const char16_t* extra, const char16_t* userID, const char16_t* selection) noexcept
{
    try {
        harbane::reports::RunReportManager(TextOf(extra), TextOf(userID), TextOf(selection));
    } catch (const std::exception& error) {
        harbane::LogException(error);
    } catch (...) {
        harbane::LogException(std::runtime_error("An unknown error left the report library."));
    }
}

} // namespace

EXPORT void dxInitialize() {}

EXPORT void dxFinalize() {}

EXPORT void LoadCheckInReportManager(const char16_t* extra, const char16_t* userID, const char16_t* selection)
{
    Run(extra, userID, selection);
}

EXPORT void LoadUserSecurityReport(const char16_t* extra, const char16_t* userID, const char16_t* selection)
{
    Run(extra, userID, selection);
}
