/*
 * Gives enum values their names and forwards `Device` queries to the registered `IDevice` service.
 */
#include "platform/Device.h"

#include "platform/Checked.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <array>

namespace kemu {

QString NameOf(RuntimePlatform platform)
{
    // Indexed by the enum's value, so the order must follow `RuntimePlatform`. A value without a
    // name makes `At` throw.
    static constexpr std::array Names{"Android"_L1, "IPhonePlayer"_L1, "LinuxPlayer"_L1};
    return At(Names, static_cast<int>(platform));
}

QString NameOf(DeviceType type)
{
    // Must likewise keep the order of `DeviceType`.
    static constexpr std::array Names{"Unknown"_L1, "Handheld"_L1, "Console"_L1, "Desktop"_L1};
    return At(Names, static_cast<int>(type));
}

const DeviceFacts& Device::Facts()
{
    return Service<IDevice>::Get().Facts();
}

GraphicsFacts Device::Graphics()
{
    return Service<IDevice>::Get().Graphics();
}

} // namespace kemu
