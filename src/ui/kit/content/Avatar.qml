import QtQuick
import Kemu.Kit

// A round picture: `image` when there is one, else `source`.
Picture {
    id: root

    property int size: Theme.avatarSize
    // The dot at the lower right; none while transparent.
    property color statusColor: "transparent"
    // What the avatar lies on, for the gap around the dot.
    property color surfaceColor: Theme.page

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    source: Theme.PictureUrl("default-icon")

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Math.min(Math.round(root.width / 3), Theme.space20)
        height: width
        radius: width / 2
        visible: root.statusColor.a > 0
        color: root.statusColor
        border.color: root.surfaceColor
        border.width: Theme.space2
    }
}
