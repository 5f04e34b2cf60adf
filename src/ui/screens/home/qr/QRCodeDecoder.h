#pragma once

#include "platform/Event.h"
#include "platform/Task.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/screens/home/qr/DeviceCameraControllerForKB.h"

namespace kemu::ui {

/// Looks for a QR code in a camera's frames, one frame at a time.
class QRCodeDecoder : public std::enable_shared_from_this<QRCodeDecoder>
{
public:
    explicit QRCodeDecoder(std::shared_ptr<DeviceCameraControllerForKB> camera) : _camera(std::move(camera))
    {}

    /// Raised with a code's text, and then not again until `Reset` or `StartWork`.
    Event<const QString&> ScanFinished;

    void StartWork();
    void StopWork();
    void Reset();

private:
    void ScheduleSample();
    Task<> Sample();

    std::shared_ptr<DeviceCameraControllerForKB> _camera;
    bool _isWorking = false;
    /// No frame is read twice, or a still picture of a refused code would be sent without end.
    qint64 _lastFrameKey = 0;
    LatestLoad _reading;
    Subscription _nextSample;
};

} // namespace kemu::ui
