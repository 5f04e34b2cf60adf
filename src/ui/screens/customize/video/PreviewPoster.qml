import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// The face of a preview that is not playing: blank until it has a thumbnail, and a play button once it has
// something to play.
Rectangle {
    id: root

    required property ContentsPreview preview
    property bool hasPlayButton: true

    color: Theme.card

    Picture {
        objectName: "thumbnail"
        anchors.fill: parent
        image: root.preview.thumbnail
    }

    IconButton {
        objectName: "playButton"
        anchors.centerIn: parent
        width: Theme.avatarSizeMedium
        height: width
        // Only where there is something to play: nothing on sale, or a slot still loading, shows none.
        visible: root.hasPlayButton && root.preview.hasVideo
        color: Theme.scrim
        iconName: "play_arrow"
        iconSize: Theme.iconSizeLarge
        text: Strings.label.ui_PlayPreview
        onClicked: root.preview.Play()
    }
}
