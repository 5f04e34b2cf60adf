#pragma once

#include "platform/Exception.h"
#include "platform/camera/DeviceCamera.h"

namespace kemu {

class NoCameraFound : public Exception
{
public:
    NoCameraFound();
};

namespace DeviceCameraExecutor {

/// Falls back on a front camera. Throws `NoCameraFound` when there is none either.
std::unique_ptr<IDeviceCamera> ExecuteRearCam();
/// Throws `NoCameraFound`.
std::unique_ptr<IDeviceCamera> ExecuteFrontCam();
std::unique_ptr<IDeviceCamera> ExecuteUsbCam();

} // namespace DeviceCameraExecutor

} // namespace kemu
