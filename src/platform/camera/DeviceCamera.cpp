/*
 * Opens cameras through ICameraSystem and turns their frames into lists of pixels. A facing camera
 * finds its device during construction and so holds a feed for its whole life. The USB camera has
 * none until Play has obtained the permission and a device has turned up, so its feed may be null.
 * Its wait is a coroutine, which a stop token ends when Stop, another Play or the destructor calls
 * it off.
 */
#include "platform/camera/DeviceCamera.h"

#include "platform/Cancellation.h"
#include "platform/Exception.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"
#include "platform/camera/CameraPermission.h"

#include <algorithm>

namespace kemu {

namespace {

constexpr Duration PlugPollInterval = 100ms;

/// Null when no device has that value for the trait.
std::unique_ptr<ICameraFeed> OpenFirst(bool CameraDevice::* trait, bool value)
{
    auto& system = Service<ICameraSystem>::Get();
    const auto devices = system.Devices();
    const auto device = std::ranges::find(devices, value, trait);
    return device == devices.end() ? nullptr : system.Open(*device, FacingCamera::RequestedSize);
}

template <typename Pixel>
std::vector<Pixel> PixelsOf(const QImage& picture)
{
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // pixel() converts from whatever format the frame has. A QColor built from the result
            // is opaque, while a QRgb keeps the alpha.
            pixels.emplace_back(picture.pixel(x, y));
        }
    }
    return pixels;
}

} // namespace

std::vector<QColor> IDeviceCamera::GetPixels() const
{
    return PixelsOf<QColor>(Preview());
}

std::vector<QColor> IDeviceCamera::GetPixels(int x, int y, int width, int height) const
{
    const QImage frame = Preview();
    // Subtracting x instead of adding it to the width keeps huge arguments from overflowing. In a
    // frame 640 wide, x = 600 allows a width of 40 but not 41; before the first frame every
    // rectangle is refused.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > frame.width() - x ||
        height > frame.height() - y) {
        throw ArgumentOutOfRange(u"The rectangle does not lie within the camera's frame."_s);
    }
    return PixelsOf<QColor>(frame.copy(x, y, width, height));
}

std::vector<QRgb> IDeviceCamera::GetPixels32() const
{
    return PixelsOf<QRgb>(Preview());
}

FacingCamera::FacingCamera(bool isFrontFacing)
    : _isFrontFacing(isFrontFacing)
    , _feed(OpenFirst(&CameraDevice::IsFrontFacing, isFrontFacing))
{
    if (!_feed) {
        throw Exception(isFrontFacing ? u"Front camera not found."_s : u"Rear camera not found."_s);
    }
}

void FacingCamera::Play()
{
    // The flag pairs each Start with one Stop, however often either method is called.
    if (!std::exchange(_isRunning, true)) {
        _feed->Start();
    }
}

void FacingCamera::Stop()
{
    if (std::exchange(_isRunning, false)) {
        _feed->Stop();
    }
}

void DeviceCameraUsbCam::Play()
{
    if (!IsPlaying()) {
        // A stop source cannot be reset once fired, so each start gets a fresh one. Firing the old
        // one leaves a single wait polling for a device.
        std::exchange(_starting, {}).request_stop();
        Forget(StartWhenReady(_starting.get_token()));
    }
}

void DeviceCameraUsbCam::Stop()
{
    // Without this, a camera plugged in later would start despite the Stop.
    _starting.request_stop();
    if (IsPlaying()) {
        _feed->Stop();
    }
}

Task<> DeviceCameraUsbCam::StartWhenReady(std::stop_token token)
{
    // A refusal ends the wait quietly: IsPlaying stays false, and a later Play asks again.
    if (!co_await RequestCameraPermissionAsync(token)) {
        co_return;
    }
    for (;;) {
        // The destructor fires the token, so past this line the camera still exists.
        ThrowIfCancelled(token);
        _feed = OpenFirst(&CameraDevice::IsExternal, true);
        if (_feed) {
            _feed->Start();
            co_return;
        }
        co_await Delay(PlugPollInterval, token);
    }
}

} // namespace kemu
