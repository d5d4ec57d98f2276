/*
 * Holds flock locks for as long as an object lives: one kind tries once and remembers whether it
 * succeeded, the other retries for a limited time. The lock ends when its handle is closed, which
 * the system also does when a process dies, so a lock file left behind blocks nobody.
 */
#include "common/system/VXLocks.h"

#include "common/system/VXFolders.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace harbane {
namespace {

int Open(const QString& path, int flags)
{
    // O_CLOEXEC keeps a started program from inheriting the handle and holding the lock after we
    // have closed it.
    return open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

bool TryLock(int handle)
{
    return flock(handle, LOCK_EX | LOCK_NB) == 0;
}

void Close(int handle)
{
    if (handle >= 0)
        close(handle);
}

} // namespace

TSingleInstanceLock::TSingleInstanceLock(const QString& name)
    : FHandle(Open(TempFolder() + QString("%1-%2.lock").arg(name).arg(geteuid()), O_RDWR | O_CREAT | O_NOFOLLOW)),
      FAcquired(TryLock(FHandle))
{
}

TSingleInstanceLock::~TSingleInstanceLock()
{
    Close(FHandle);
}

TFolderLock::TFolderLock(const QString& folder) : FHandle(Open(folder, O_RDONLY | O_DIRECTORY))
{
    // A holder that hangs must not hang the others for good.
    const QDeadlineTimer patience(std::chrono::seconds(5));
    // Only a lock held elsewhere is worth waiting for. With a folder that could not be opened,
    // flock fails with another error and the loop ends at once.
    while (!TryLock(FHandle) && errno == EWOULDBLOCK && !patience.hasExpired())
        QThread::msleep(1);
}

TFolderLock::~TFolderLock()
{
    Close(FHandle);
}

} // namespace harbane
