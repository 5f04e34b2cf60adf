/*
 * Keeps the playback state of one video and turns the reported times into frame numbers. Play sets
 * the source and waits in Loading; the first ReportProgress turns that into Playing, and Stop
 * clears times and source.
 */
#include "ui/screens/customize/video/VideoPreview.h"

#include "foundation/StringExtensions.h"
#include "platform/Checked.h"

namespace kemu::ui {

namespace {

constexpr qreal MillisecondsPerSecond = 1000;

} // namespace

void VideoPreview::SetVideo(const QString& address)
{
    Stop();
    ContentsPreview::SetVideo(address);
}

void VideoPreview::Play()
{
    if (!HasVideo()) {
        return;
    }
    Stop();
    SetCurrentPlayback(Playback::Loading);
    const QString& address = ContentsUrl();
    SetSource(StringExtensions::IsUrlFormat(address) ? QUrl(address) : QUrl::fromLocalFile(address));
}

void VideoPreview::Stop()
{
    _positionMs = 0;
    _durationMs = 0;
    SetCurrentPlayback(Playback::Stopped);
    SetSource({});
}

void VideoPreview::Pause()
{
    if (_playback == Playback::Playing) {
        SetCurrentPlayback(Playback::Paused);
    }
}

void VideoPreview::Seek(qint64 frame)
{
    // Without a duration or a frame rate FrameCount is 0, so every seek is refused and the
    // division below never meets a zero rate.
    if (frame > 0 && frame <= FrameCount()) {
        // At 30 frames per second, frame 45 lies at 45 * 1000 / 30 = 1500 ms, and FrameAt(1500)
        // gives 45 again.
        _positionMs = SaturateCast<int>(static_cast<qreal>(frame) * MillisecondsPerSecond / _frameRate);
        emit seekRequested(_positionMs);
    }
}

void VideoPreview::ReportProgress(int positionMs, int durationMs, qreal frameRate)
{
    // A report that arrives after Stop or Pause is dropped, or it would set the state back to
    // Playing.
    if (_playback != Playback::Loading && _playback != Playback::Playing) {
        return;
    }
    _positionMs = positionMs;
    _durationMs = durationMs;
    _frameRate = frameRate;
    SetCurrentPlayback(Playback::Playing);
}

qint64 VideoPreview::FrameAt(int milliseconds) const
{
    return SaturateCast<qint64>(std::round(milliseconds * _frameRate / MillisecondsPerSecond));
}

} // namespace kemu::ui
