#pragma once

#include "common/system/VXErrors.h"

#include <QLibrary>

namespace harbane {

/// A library, or one of its exports, is not there. The message is the system's.
class ELibraryError : public EError
{
public:
    using EError::EError;
};

/// One of the suite's libraries, taken from the program folder for the length of a call.
///
/// Its code stays in memory afterwards, because Qt keeps pointers into whatever has once shown a window.
class TSuiteLibrary
{
    Q_DISABLE_COPY_MOVE(TSuiteLibrary)

public:
    static bool IsInstalled(const QString& name);

    /// Throws ELibraryError.
    explicit TSuiteLibrary(const QString& name);
    ~TSuiteLibrary();

    /// Null when there is no such export.
    template <class TFunction>
    TFunction* Find(const char* exportName)
    {
        return reinterpret_cast<TFunction*>(FLibrary.resolve(exportName));
    }

    /// Throws ELibraryError when there is no such export.
    template <class TFunction>
    TFunction& Bind(const char* exportName)
    {
        if (auto* function = Find<TFunction>(exportName))
            return *function;
        throw ELibraryError(FLibrary.errorString());
    }

    /// Calls dxInitialize now, and dxFinalize when this object goes.
    void Initialize();

private:
    QLibrary FLibrary;
    void (*FFinalize)() = nullptr;
};

/// The text as an export takes it. It lasts as long as `text` does.
const char16_t* WideText(const QString& text);

} // namespace harbane
