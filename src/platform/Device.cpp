/*
 * Fills a `Device` from what Linux and Qt report without a window, leaving the defaults for the
 * display and the graphics.
 */
#include "platform/Device.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace Platform {
namespace {

QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString ProcessorType()
{
    // The first match is enough, and `.` ends it at the line break. Without such a line the
    // architecture's name stands in.
    const auto model = QRegularExpression(R"(model name\s*: (.+))").match(ReadSystemFile("/proc/cpuinfo"));
    return model.hasMatch() ? model.captured(1) : QSysInfo::currentCpuArchitecture();
}

} // namespace

Device Device::OfThisMachine()
{
    constexpr long Megabyte = 1024 * 1024;

    Device device;
    SystemFacts& system = device.system;
    system.deviceModel = ReadSystemFile("/sys/class/dmi/id/product_name");
    system.deviceName = QSysInfo::machineHostName();
    system.deviceType = "Desktop";
    system.operatingSystem = QSysInfo::prettyProductName();
    system.processorCount = QThread::idealThreadCount();
    system.processorType = ProcessorType();
    // Multiplied first, because a page is smaller than a megabyte: 4194304 pages of 4096 bytes
    // give 16384.
    system.systemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte);
    return device;
}

} // namespace Platform
