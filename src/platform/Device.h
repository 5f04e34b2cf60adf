#pragma once

#include <QString>

#include <memory>

namespace kemu {

enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    LinuxPlayer,
};

enum class DeviceType
{
    Unknown,
    Handheld,
    Console,
    Desktop,
};

QString NameOf(RuntimePlatform platform);
QString NameOf(DeviceType type);

struct DeviceFacts
{
    QString ProductName;
    QString AppVersion;
    RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;
    QString OperatingSystem;
    bool Is64BitOperatingSystem = true;
    QString Name;
    QString Model;
    DeviceType Type = DeviceType::Unknown;
    /// Stable for this device, and of no use to anyone but this app.
    QString UniqueIdentifier;
    QString ProcessorType;
    int SystemMemoryMegabytes = 0;
    /// The user's language as a tag such as "ja-JP" or "zh-Hans-CN".
    QString UiCulture;
    /// The user's region as two letters; empty when unknown.
    QString Region;
};

struct GraphicsFacts
{
    QString Name;
    QString Vendor;
    QString Version;
    int MemoryMegabytes = 0;
    int MaxTextureSize = 0;
};

class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() = 0;
    /// Slow: asks the graphics driver.
    virtual GraphicsFacts Graphics() = 0;

    static std::shared_ptr<IDevice> CreateDefault();
};

/// Shorthands for `Service<IDevice>`.
namespace Device {
const DeviceFacts& Facts();
GraphicsFacts Graphics();
} // namespace Device

} // namespace kemu
