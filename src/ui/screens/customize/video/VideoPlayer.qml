import QtQuick
import QtMultimedia
import Kemu.Screens.Customize

// Plays the preview's source once. Only a Loader may name this file.
VideoOutput {
    id: root

    required property VideoPreview preview

    function finish() {
        preview.Stop();
    }

    Component.onCompleted: {
        player.source = preview.source;
        player.play();
    }
    // A player that goes while it plays loses the frames on their way to this output; stopped first, it takes
    // them back.
    Component.onDestruction: player.stop()

    MediaDevices {
        id: devices
    }

    AudioOutput {
        id: speaker
    }

    MediaPlayer {
        id: player

        videoOutput: root
        // Qt 6.4 crashes on an output that has no device.
        audioOutput: devices.audioOutputs.length > 0 ? speaker : null
        // Later, because stopping destroys this player.
        onErrorOccurred: Qt.callLater(root.finish) // qmllint disable type
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia || mediaStatus === MediaPlayer.InvalidMedia) {
                Qt.callLater(root.finish); // qmllint disable type
            }
        }
    }

    Connections {
        function onVideoFrameChanged() {
            const frameRate = player.videoTracks[0]?.value(MediaMetaData.VideoFrameRate) ?? 0;
            root.preview.ReportProgress(player.position, player.duration, frameRate);
        }

        target: root.videoSink
    }

    Connections {
        function onPlaybackChanged() {
            if (root.preview.playback === VideoPreview.Paused) {
                player.pause();
            }
        }

        function onSeekRequested(positionMs: int) {
            player.position = positionMs;
        }

        target: root.preview
    }
}
