import QtQuick
import Kemu.Components
import Kemu.Kit

// The one place where a screen previews an item: a background under its game frame, or whichever player holds
// the video, with the video's still.
Item {
    id: root

    required property bool previewsPictures
    required property var previewImage
    required property string gameFrame
    required property VideoPreview previewVideo
    required property WebView webView

    implicitHeight: Math.round(width * 9 / 16)

    Rectangle {
        anchors.fill: parent
        visible: root.previewsPictures
        color: Theme.card
        radius: Theme.radiusCard
        clip: true

        Picture {
            objectName: "previewImage"
            anchors.fill: parent
            image: root.previewImage
            radius: Theme.radiusCard
            crop: true
        }

        Picture {
            objectName: "gameFramePreview"
            radius: Theme.radiusCard
            anchors.fill: parent
            source: Theme.PictureUrl("frames/" + root.gameFrame)
        }
    }

    VideoPreviewView {
        objectName: "previewVideo"
        anchors.fill: parent
        visible: !root.previewsPictures && root.previewVideo.hasVideo
        model: root.previewVideo
    }

    WebPreviewView {
        objectName: "webView"
        anchors.fill: parent
        visible: !root.previewsPictures && !root.previewVideo.hasVideo
        model: root.webView
    }
}
