#pragma once

#include "platform/Event.h"
#include "platform/camera/DeviceCamera.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// Picks a camera and keeps its preview up to date.
class DeviceCameraControllerForKB : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Null while the camera is not playing.
    KEMU_PROPERTY(QImage, preview, Preview)
    /// The preview is shown a quarter turn clockwise: a rear camera's sensor lies on its side.
    KEMU_PROPERTY(bool, isTurned, IsTurned)
    /// The frames' width over their height, before any turn.
    KEMU_PROPERTY(qreal, aspectRatio, AspectRatio)
    /// A camera has been looked for, and there is none.
    KEMU_PROPERTY(bool, isMissing, IsMissing)

public:
    DeviceCameraControllerForKB();

    /// Null until `InitializeCamera` has found one.
    const IDeviceCamera* WebCam() const { return _webCam.get(); }
    bool IsFrontFacing() const;
    bool IsPlaying() const { return _webCam && _webCam->IsPlaying(); }

    void InitializeCamera();
    void StartWork();
    void StopWork();

private:
    void Update();
    void CorrectScreenRatio();

    std::unique_ptr<IDeviceCamera> _webCam;
    bool _isCorrected = false;
    Subscription _nextUpdate;
};

} // namespace kemu::ui
