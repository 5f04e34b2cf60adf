#pragma once

#include "platform/Device.h"
#include "platform/ProcessState.h"

namespace kemu::test {

/// From now on the app runs on a device with these facts.
inline void UseDevice(DeviceFacts facts)
{
    struct FakeDevice final : IDevice
    {
        const DeviceFacts& Facts() override { return Known; }
        GraphicsFacts Graphics() override { return {}; }

        DeviceFacts Known;
    };
    auto device = std::make_shared<FakeDevice>();
    device->Known = std::move(facts);
    Service<IDevice>::Provide(std::move(device));
}

/// This device, set to a culture such as "ja-JP".
inline void UseDeviceCulture(const QString& culture)
{
    DeviceFacts facts = Device::Facts();
    facts.UiCulture = culture;
    UseDevice(std::move(facts));
}

} // namespace kemu::test
