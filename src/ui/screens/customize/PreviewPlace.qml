import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// The one place where a screen previews an item: a background under its game frame, or whichever player holds
// the video, with the video's still.
Item {
    id: root

    required property CustomizePreview preview

    implicitHeight: Math.round(width * 9 / 16)

    Rectangle {
        anchors.fill: parent
        visible: root.preview.previewsPictures
        color: Theme.card
        radius: Theme.radiusCard
        clip: true

        Picture {
            objectName: "previewImage"
            anchors.fill: parent
            image: root.preview.previewImage
            radius: Theme.radiusCard
            crop: true
        }

        Picture {
            objectName: "gameFramePreview"
            radius: Theme.radiusCard
            anchors.fill: parent
            source: Theme.PictureUrl("frames/" + root.preview.gameFrame)
        }
    }

    VideoPreviewView {
        objectName: "previewVideo"
        anchors.fill: parent
        visible: !root.preview.previewsPictures && root.preview.previewVideo.hasVideo
        model: root.preview.previewVideo
    }

    WebPreviewView {
        objectName: "webView"
        anchors.fill: parent
        visible: !root.preview.previewsPictures && !root.preview.previewVideo.hasVideo
        model: root.preview.webView
    }
}
