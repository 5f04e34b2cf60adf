/*
 * Copies device, graphics and application facts into plain records for the report header, and
 * formats memory sizes for reading.
 */
#include "foundation/logging/ReportRecords.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kemu {
namespace {

constexpr qint64 Kilo = 1024;

} // namespace

Memory Memory::FromMegabytes(int megabytes)
{
    // Kilo is 64 bits wide, so the product is too: 4096 megabytes give 4294967296, which a 32-bit
    // int could not hold.
    return {megabytes * Kilo * Kilo};
}

QString Memory::ToString() const
{
    constexpr QStringView Prefixes = u"KMGTPE";

    if (Value < Kilo)
        return u"%1 B"_s.arg(Value);
    qint64 scaled = Value;
    qsizetype prefix = 0;
    // Stops one division early, so that the last one, in floating point, keeps the decimals.
    // 1610612736 bytes shrink to 1572864, then to 1536 with prefix 2, and 1536 / 1024 gives "1.5
    // GB". The largest qint64 takes five rounds and ends at 'E', the last prefix.
    for (; scaled >= Kilo * Kilo; ++prefix)
        scaled /= Kilo;
    return u"%1 %2B"_s.arg(FormatTrimmed(static_cast<double>(scaled) / Kilo, 3), Prefixes[prefix]);
}

ApplicationInfo ApplicationInfo::Current()
{
    const DeviceFacts& device = Device::Facts();
    return {.AppName = device.ProductName, .Version = device.AppVersion, .Platform = device.Platform};
}

GraphicInformation GraphicInformation::Current()
{
    const GraphicsFacts graphics = Device::Graphics();
    return {
        .DeviceName = graphics.Name,
        .VendorName = graphics.Vendor,
        .Version = graphics.Version,
        .Memory = Memory::FromMegabytes(graphics.MemoryMegabytes),
        .MaxTexSize = graphics.MaxTextureSize,
    };
}

SystemInfo SystemInfo::Current()
{
    const DeviceFacts& device = Device::Facts();
    return {
        .OperatingSystem = device.OperatingSystem,
        .DeviceName = device.Name,
        .DeviceType = device.Type,
        .DeviceModel = device.Model,
        .CPUType = device.ProcessorType,
        .SystemMemory = Memory::FromMegabytes(device.SystemMemoryMegabytes),
    };
}

} // namespace kemu
