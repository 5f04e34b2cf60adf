import QtQuick
import Kemu.Components
import Kemu.Kit

// A slot of the player switcher: a player with name and rank, or the button that adds one.
Item {
    id: root

    required property playerValue player
    required property bool isCurrent

    signal clicked
    signal addClicked

    implicitWidth: Theme.touchTarget
    implicitHeight: cell.implicitHeight

    PlayerItem {
        id: cell

        objectName: "buttonItem"
        width: parent.width
        visible: root.player.valid
        horizontalPadding: 0
        player: root.player
        Accessible.selected: root.isCurrent
        onClicked: root.clicked()

        overlay: CurrentPlayerMark {
            visible: root.isCurrent
        }

        PlayerCaption {
            objectName: "txtName"
            topPadding: Theme.space4
            text: root.player.nickName
            size: Theme.sizeSmall
        }

        PlayerCaption {
            objectName: "txtRank"
            text: root.player.rankName
            color: root.player.rankColor
            weight: Font.Bold
        }
    }

    IconButton {
        objectName: "buttonAdd"
        anchors.horizontalCenter: parent.horizontalCenter
        y: cell.topPadding
        width: cell.iconSize
        height: cell.iconSize
        visible: !root.player.valid
        text: Strings.label.AddPlayer
        iconName: "add"
        iconColor: Theme.textSecondary
        color: Theme.fill
        onClicked: root.addClicked()
    }
}
