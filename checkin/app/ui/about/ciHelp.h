#pragma once

namespace harbane::checkin {

struct TAppPaths;

/// Opens the file or web address that hbhelp.ini names, if any. A relative path starts in the program folder.
void ShowHelp(const TAppPaths& paths);

} // namespace harbane::checkin
