#pragma once

#include <QString>

namespace harbane {

// Locks between processes. They end with their holder, however that ends, and no child inherits them.

/// Keeps a user from running a program twice.
class TSingleInstanceLock
{
    Q_DISABLE_COPY_MOVE(TSingleInstanceLock)

public:
    explicit TSingleInstanceLock(const QString& name);
    ~TSingleInstanceLock();

    bool Acquired() const { return FAcquired; }

private:
    int FHandle;
    bool FAcquired;
};

/// Makes programs that read, change and replace a file in the folder take turns.
/// Where the folder cannot be locked they go on without.
class TFolderLock
{
    Q_DISABLE_COPY_MOVE(TFolderLock)

public:
    explicit TFolderLock(const QString& folder);
    ~TFolderLock();

private:
    int FHandle;
};

} // namespace harbane
