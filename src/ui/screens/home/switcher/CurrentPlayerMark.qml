import QtQuick
import Kemu.Kit

// The ring around the current player's icon.
Rectangle {
    objectName: "currentPlayerMark"
    anchors.fill: parent
    anchors.margins: -Theme.space4
    radius: width / 2
    color: "transparent"
    border.color: Theme.action
    border.width: Theme.focusWidth
}
