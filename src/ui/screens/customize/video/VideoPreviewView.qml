import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// A tap stops the video, and so does hiding it.
Item {
    id: root

    required property VideoPreview model
    readonly property bool playing: model.playback === VideoPreview.Playing

    implicitHeight: Math.round(width * 9 / 16)
    onVisibleChanged: {
        // A layout may hide it before it has its model.
        if (!visible && model) {
            model.Stop();
        }
    }

    Loader {
        id: player

        anchors.fill: parent
        active: String(root.model.source) !== ""
        // By address, so that Qt Multimedia is not loaded before a video is played.
        Component.onCompleted: setSource("VideoPlayer.qml", { preview: root.model })
        onStatusChanged: {
            if (status === Loader.Error) {
                Qt.callLater(root.model.Stop); // qmllint disable type
            }
        }
    }

    TapArea {
        objectName: "videoPreview"
        anchors.fill: parent
        visible: root.playing
        radius: 0
        text: Strings.label.ui_StopPreview
        onClicked: root.model.Stop()
    }

    PreviewPoster {
        anchors.fill: parent
        visible: !root.playing
        preview: root.model
    }

    LoadingSpinner {
        objectName: "loading"
        anchors.centerIn: parent
        size: Theme.ringSize
        visible: root.model.playback === VideoPreview.Loading
    }
}
