// Has the exports of Pixmend, Cloudlink and Printhold, and writes down how they were called.

#include <cstdlib>
#include <filesystem>
#include <fstream>

// C linkage keeps the plain name, by which a library's functions are looked up at run time, and
// the visibility exports it even in a build that hides symbols by default.
#define EXPORT extern "C" [[gnu::visibility("default")]]

namespace {

using std::filesystem::path;

// Appends one line per call, the name and then the arguments with a space before each, so the file
// keeps the order of calls even when the library is loaded more than once. TEMP must be set,
// because a path cannot be made from a null pointer.
template <class... TArguments>
void Record(const char* name, const TArguments&... arguments)
{
    const path folder = std::getenv("TEMP");
    std::filesystem::create_directories(folder);
    std::ofstream calls(folder / "library-calls.txt", std::ios::app);
    calls << name;
    ((calls << ' ' << arguments), ...);
    calls << '\n';
}

// Gives a string rather than a path, since a path would be written to the stream in quotes.
std::string Narrow(const char16_t* text)
{
    return path(text).string();
}

/// The user "cancels" when no picture could be so small.
int Outcome(int maxWidth)
{
    return maxWidth > 0 ? 1 : 0;
}

} // namespace

EXPORT void dxInitialize()
{
    Record("dxInitialize");
}

EXPORT void dxFinalize()
{
    Record("dxFinalize");
}

EXPORT int tolmProcessImageFileToFile(const char16_t* in, const char16_t* out, int square, int width, int height,
                                      int type)
{
    Record("tolmProcessImageFileToFile", Narrow(in), Narrow(out), square, width, height, type);
    // Takes up the error, so that a missing picture, or an `out` that exists already, does not
    // throw through the C interface. The result depends on the width alone.
    std::error_code noSuchPicture;
    std::filesystem::copy_file(in, out, noSuchPicture);
    return Outcome(width);
}

EXPORT int tolmCaptureImage(const char16_t* out, int square, int width, int height, int type)
{
    // Writes down the call and makes no file at `out`.
    Record("tolmCaptureImage", Narrow(out), square, width, height, type);
    return Outcome(width);
}

/// The user "chooses" the settings that the test has left in tolmdb.ini.chosen, if any.
void ChooseHostedDatabase()
{
    const path folder = path(std::getenv("APPDATA")) / "Tolmware";
    std::error_code nothingChosen;
    // Renaming replaces an earlier tolmdb.ini and uses the choice up: a second call finds nothing
    // to rename and leaves the settings as they are.
    std::filesystem::rename(folder / "tolmdb.ini.chosen", folder / "tolmdb.ini", nothingChosen);
}

EXPORT void ShowClientLogin(const char16_t* appCode)
{
    Record("ShowClientLogin", Narrow(appCode));
    ChooseHostedDatabase();
}

EXPORT void ShowClientDatabases(const char16_t* appCode)
{
    Record("ShowClientDatabases", Narrow(appCode));
    ChooseHostedDatabase();
}

EXPORT void LoadCheckInReportManager(const char16_t* extra, const char16_t* userID, const char16_t* category)
{
    Record("LoadCheckInReportManager", Narrow(extra), Narrow(userID), Narrow(category));
}

EXPORT void LoadUserSecurityReport(const char16_t* extra, const char16_t* userID, const char16_t* category)
{
    Record("LoadUserSecurityReport", Narrow(extra), Narrow(userID), Narrow(category));
}
