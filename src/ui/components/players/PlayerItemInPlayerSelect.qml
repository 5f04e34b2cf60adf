import QtQuick
import Kemu.Components
import Kemu.Kit

// One of the account's players, on a card: icon, name and rank.
PlayerItem {
    id: root

    property bool isShowDelete: false

    signal deleteClicked

    implicitWidth: Theme.tileSize
    padding: Theme.space12
    topPadding: Theme.space16
    color: Theme.card
    radius: Theme.radiusCard
    iconSize: Theme.avatarSizeMedium

    PlayerCaption {
        objectName: "txtName"
        topPadding: Theme.space4
        text: root.player.nickName
        size: Theme.sizeBody
        weight: Font.DemiBold
    }

    PlayerCaption {
        objectName: "txtRank"
        text: root.player.rankName
        color: root.player.rankColor
        weight: Font.Bold
    }

    data: IconButton {
        objectName: "Btn_Delete"
        anchors.right: parent.right
        z: 1
        visible: root.isShowDelete
        text: Strings.label.Delete
        iconName: "remove_circle"
        iconColor: Theme.error
        onClicked: root.deleteClicked()
    }
}
