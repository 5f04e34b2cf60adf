import QtQuick
import Kemu.Components
import Kemu.Kit

// A cell of the friend strip: a tap opens the friend's profile. Without a player it is an empty slot.
Item {
    id: root

    property playerValue player

    implicitWidth: cell.implicitWidth
    implicitHeight: cell.implicitHeight

    Rectangle {
        objectName: "emptySlot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: cell.topPadding
        width: cell.iconSize
        height: cell.iconSize
        visible: !root.player.valid
        radius: height / 2
        color: Theme.fillDisabled
    }

    PlayerItemWithStatus {
        id: cell

        objectName: "playerItemWithStatus"
        width: parent.width
        visible: root.player.valid
        player: root.player
        iconSize: Theme.rowHeight
        onClicked: PlayerProfiles.OpenFriend(root.player)

        PlayerCaption {
            objectName: "txtName"
            text: root.player.nickName
            size: Theme.sizeSmall
            color: Theme.textSecondary
        }
    }
}
