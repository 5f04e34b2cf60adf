#pragma once

#include "ui/screens/customize/video/ContentsPreview.h"

#include <QUrl>

namespace kemu::ui {

/// Plays a video file in place of its thumbnail. `VideoPreviewView` draws it, and keeps a player for as long
/// as there is a `source`.
class VideoPreview : public kemu::ui::ContentsPreview
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")

public:
    enum class Playback
    {
        Stopped,
        /// Started, with no picture yet.
        Loading,
        Playing,
        Paused,
    };
    Q_ENUM(Playback)

    KEMU_PROPERTY(Playback, playback, CurrentPlayback)
    /// Empty while stopped.
    KEMU_PROPERTY(QUrl, source, Source)

public:
    /// Stops what plays. `address` is a web address or the path of a file.
    void SetVideo(const QString& address) override;

    /// From the beginning.
    void Play() override;
    /// Also what the player calls when the video has ended or failed.
    Q_INVOKABLE void Stop();
    void Pause();
    /// Ignores a frame that is not within 1 and `FrameCount`.
    void Seek(qint64 frame);

    qint64 Frame() const { return FrameAt(_positionMs); }
    qint64 FrameCount() const { return FrameAt(_durationMs); }

    /// The player reports each picture that it shows.
    Q_INVOKABLE void ReportProgress(int positionMs, int durationMs, qreal frameRate);

signals:
    void seekRequested(int positionMs);

private:
    qint64 FrameAt(int milliseconds) const;

    int _positionMs = 0;
    int _durationMs = 0;
    qreal _frameRate = 0;
};

} // namespace kemu::ui
