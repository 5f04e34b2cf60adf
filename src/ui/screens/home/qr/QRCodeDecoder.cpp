/*
 * Polls the camera preview as a loop of single timed steps: a sample takes one frame, has it read
 * asynchronously, and either raises the text or schedules the next sample. Finding a code
 * therefore ends the loop until it is started again.
 */
#include "ui/screens/home/qr/QRCodeDecoder.h"

#include "platform/FrameClock.h"
#include "platform/camera/ReadQRCode.h"

namespace kemu::ui {
namespace {

constexpr Duration SampleInterval = 5 * FrameClock::FrameInterval;

} // namespace

void QRCodeDecoder::StartWork()
{
    // Set before `Reset`, which schedules a sample only while this flag is true.
    _isWorking = true;
    Reset();
    _camera->StartWork();
}

void QRCodeDecoder::StopWork()
{
    _isWorking = false;
    Reset();
    _camera->StopWork();
}

void QRCodeDecoder::Reset()
{
    // A read still in flight then fails its `IsLatest` check, so it neither raises a text nor
    // starts a second loop beside the new one.
    _reading.Cancel();
    _nextSample.Reset();
    if (_isWorking) {
        ScheduleSample();
    }
}

void QRCodeDecoder::ScheduleSample()
{
    _nextSample = FrameClock::Instance().Schedule(SampleInterval, [this] { Forget(Sample()); });
}

Task<> QRCodeDecoder::Sample()
{
    const QImage frame = _camera->IsPlaying() ? _camera->WebCam()->Preview() : QImage();
    // A camera that is not playing gives a null image of width 0, which is tried again later like
    // a frame already seen.
    if (frame.width() < MinimumQRFrameSide || frame.height() < MinimumQRFrameSide ||
        frame.cacheKey() == _lastFrameKey) {
        ScheduleSample();
        co_return;
    }

    _lastFrameKey = frame.cacheKey();
    const auto reading = _reading.Begin();
    const auto text = co_await ReadQRCodeAsync(frame);
    if (!reading.IsLatest()) {
        co_return;
    }
    if (text) {
        ScanFinished.Raise(*text);
    } else {
        ScheduleSample();
    }
}

} // namespace kemu::ui
