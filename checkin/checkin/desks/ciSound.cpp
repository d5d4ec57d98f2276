#include "checkin/checkin/desks/ciSound.h"

#include "common/system/VXFolders.h"

#include <QProcess>
#include <QThreadPool>

namespace harbane::checkin {

/// The system's player does it, so that no start of the program loads audio libraries, and a device that hangs cannot
/// hold up a desk.
void PlaySoundResource(const QString& name)
{
    QThreadPool::globalInstance()->start([file = ProgramFolder() + "sounds/" + name + ".wav"] {
        QProcess player;
        player.setProgram("aplay");
        player.setArguments({"--quiet", file});
        player.setStandardErrorFile(QProcess::nullDevice());
        player.startDetached();
    });
}

} // namespace harbane::checkin
