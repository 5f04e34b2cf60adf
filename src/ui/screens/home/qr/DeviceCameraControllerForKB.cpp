/*
 * Copies the camera's picture into the preview property, frame by frame. InitializeCamera must
 * have found a camera before StartWork has any effect; from then on Update schedules itself until
 * StopWork drops the schedule.
 */
#include "ui/screens/home/qr/DeviceCameraControllerForKB.h"

#include "platform/Checked.h"
#include "platform/FrameClock.h"
#include "platform/camera/DeviceCameraExecutor.h"

namespace kemu::ui {
namespace {

/// A camera that is still starting reports a smaller size than its own.
constexpr int MaximumStartingWidth = 200;

} // namespace

// Until a camera has delivered its real size, the ratio of the requested size stands in. Dividing
// as qreal keeps the fraction.
DeviceCameraControllerForKB::DeviceCameraControllerForKB()
    : _aspectRatio(qreal{FacingCamera::RequestedSize.width()} / FacingCamera::RequestedSize.height())
{}

bool DeviceCameraControllerForKB::IsFrontFacing() const
{
    return Require(_webCam).IsFrontFacing();
}

void DeviceCameraControllerForKB::InitializeCamera()
{
    // A camera once found is kept; after a failure the next call looks again.
    if (_webCam) {
        return;
    }
    try {
        _webCam = DeviceCameraExecutor::ExecuteRearCam();
        SetIsTurned(!IsFrontFacing());
        SetIsMissing(false);
    } catch (const NoCameraFound&) {
        SetIsMissing(true);
    }
}

void DeviceCameraControllerForKB::StartWork()
{
    if (_webCam) {
        _webCam->Play();
        Update();
    }
}

void DeviceCameraControllerForKB::StopWork()
{
    // Dropping the schedule ends the loop of Update; without this the next frame would set a
    // preview again.
    _nextUpdate.Reset();
    // Also one that is not playing yet, which would otherwise come on unseen.
    if (_webCam) {
        _webCam->Stop();
    }
    SetPreview({});
}

void DeviceCameraControllerForKB::Update()
{
    // Scheduled before the check below, so that the loop goes on while the camera is not playing
    // yet.
    _nextUpdate = FrameClock::Instance().Schedule(FrameClock::FrameInterval, [this] { Update(); });
    if (!IsPlaying()) {
        SetPreview({});
        return;
    }
    // A width of 200 still counts as starting, 201 does not. The ratio is taken once, since a size
    // reported too early would distort the preview.
    if (!_isCorrected && _webCam->Width() > MaximumStartingWidth) {
        CorrectScreenRatio();
    }
    SetPreview(_webCam->Preview());
}

void DeviceCameraControllerForKB::CorrectScreenRatio()
{
    const QSizeF size = _webCam->GetSize();
    SetAspectRatio(size.width() / size.height());
    _isCorrected = true;
}

} // namespace kemu::ui
