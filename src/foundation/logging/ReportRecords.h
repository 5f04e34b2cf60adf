#pragma once

#include "platform/Device.h"

#include <QString>

namespace kemu {

/// A size in bytes.
struct Memory
{
    static Memory FromMegabytes(int megabytes);

    /// "1023 B", "1.5 GB": the largest unit of 1024 that fits, with up to three decimals.
    QString ToString() const;

    qint64 Value = 0;
};

struct ApplicationInfo
{
    static ApplicationInfo Current();

    QString AppName;
    QString Version;
    RuntimePlatform Platform{};
};

struct GraphicInformation
{
    static GraphicInformation Current();

    QString DeviceName;
    QString VendorName;
    QString Version;
    kemu::Memory Memory;
    int MaxTexSize = 0;
};

struct SystemInfo
{
    static SystemInfo Current();

    QString OperatingSystem;
    QString DeviceName;
    kemu::DeviceType DeviceType{};
    QString DeviceModel;
    QString CPUType;
    Memory SystemMemory;
};

} // namespace kemu
