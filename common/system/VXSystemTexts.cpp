#include "common/system/VXSystemTexts.h"

#include "common/system/VXSystemInfo.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>

namespace harbane {
namespace {

QString ColorDepthText(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 4:
    case 8:
        return QObject::tr(" %1 Colors").arg(1 << bitsPerPixel);
    case 16:
    case 24:
    case 32:
        return QObject::tr(" %1 Bit Color").arg(bitsPerPixel);
    default:
        return {};
    }
}

} // namespace

QString GetOSNameText()
{
    return QSysInfo::prettyProductName() + ' ' + QSysInfo::kernelVersion();
}

QString GetScreenText()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = GetPrimaryScreenSize();
    return QString("%1 x %2").arg(size.width()).arg(size.height()) + ColorDepthText(screen->depth());
}

TMemoryText GetMemoryText()
{
    // Only this file counts the caches that the kernel would give up as available.
    QFile file("/proc/meminfo");
    const QString status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto amount = [&](const QString& key) {
        const auto line = QRegularExpression(key + R"(:\s*(\d+) kB)").match(status);
        return line.hasMatch() ? MemoryAmountText(line.captured(1).toLongLong() * 1024) : QObject::tr("Unknown");
    };
    return {amount("MemTotal"), amount("MemAvailable")};
}

QString MemoryAmountText(qint64 bytes)
{
    const qint64 megabytes = bytes / 1024 / 1024;
    return megabytes / 1000 > 1 ? QObject::tr("%1 GB").arg(megabytes / 1000) : QObject::tr("%1 MB").arg(megabytes);
}

} // namespace harbane
