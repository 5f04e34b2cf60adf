/*
 * Picks the camera to hand out. Both facing requests consult the device list before constructing,
 * so that an absent camera is reported as NoCameraFound and not as the constructor's plain
 * Exception.
 */
#include "platform/camera/DeviceCameraExecutor.h"

#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu {

namespace {

bool HasCamera(bool isFrontFacing)
{
    const auto devices = Service<ICameraSystem>::Get().Devices();
    return std::ranges::find(devices, isFrontFacing, &CameraDevice::IsFrontFacing) != devices.end();
}

} // namespace

NoCameraFound::NoCameraFound() : Exception(u"Camera Not found."_s) {}

std::unique_ptr<IDeviceCamera> DeviceCameraExecutor::ExecuteRearCam()
{
    // The result may thus be a front camera; IsFrontFacing tells which.
    return HasCamera(false) ? std::make_unique<RearCam>() : ExecuteFrontCam();
}

std::unique_ptr<IDeviceCamera> DeviceCameraExecutor::ExecuteFrontCam()
{
    if (!HasCamera(true)) {
        throw NoCameraFound();
    }
    return std::make_unique<FrontCam>();
}

std::unique_ptr<IDeviceCamera> DeviceCameraExecutor::ExecuteUsbCam()
{
    // Needs no device yet, since Play waits for one.
    return std::make_unique<DeviceCameraUsbCam>();
}

} // namespace kemu
