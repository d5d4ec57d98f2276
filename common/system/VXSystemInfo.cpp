#include "common/system/VXSystemInfo.h"

#include "common/system/VXFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace harbane {
namespace {

QString OrUnknown(const QString& text)
{
    return text.isEmpty() ? QObject::tr("Unknown") : text;
}

} // namespace

QString GetFileVersionText(const QString& path)
{
    const QFileInfo file(QFileInfo::exists(path) ? path : ProgramFolder() + path);
    return file.isFile() && file.dir() == QDir(ProgramFolder()) ? HARBANE_VERSION : "";
}

QSize GetPrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

QString GetComputerNameText()
{
    return OrUnknown(QSysInfo::machineHostName());
}

QString GetSystemUserName()
{
    const passwd* user = getpwuid(geteuid());
    return OrUnknown(user ? QString::fromLocal8Bit(user->pw_name) : QString());
}

bool IsSystem64Bit()
{
    return QSysInfo::currentCpuArchitecture().contains("64");
}

} // namespace harbane
