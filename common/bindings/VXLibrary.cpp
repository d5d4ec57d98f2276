/*
 * Loads a library for the life of one object and finds its exports by name.
 */
#include "common/bindings/VXLibrary.h"

#include "common/system/VXFolders.h"

namespace harbane {

bool TSuiteLibrary::IsInstalled(const QString& name)
{
    return QFile::exists(LibraryFile(name));
}

TSuiteLibrary::TSuiteLibrary(const QString& name) : FLibrary(LibraryFile(name))
{
    // The hint has to be set before the library is loaded.
    FLibrary.setLoadHints(QLibrary::PreventUnloadHint);
    if (!FLibrary.load())
        throw ELibraryError(FLibrary.errorString());
}

TSuiteLibrary::~TSuiteLibrary()
{
    if (FFinalize)
        FFinalize();
    FLibrary.unload();
}

void TSuiteLibrary::Initialize()
{
    Bind<void()>("dxInitialize")();
    // Looked up after dxInitialize has returned; if it is missing, the destructor skips the call.
    FFinalize = Find<void()>("dxFinalize");
}

const char16_t* WideText(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace harbane
