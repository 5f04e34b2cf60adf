import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// The current player, who leads to the player switcher, beside their totals.
RowLayout {
    id: root

    required property playerValue player

    signal playerClicked

    Layout.fillHeight: false
    Layout.bottomMargin: Theme.space4
    spacing: Theme.space8

    TapArea {
        objectName: "buttonPlayer"
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.tileSize
        text: Strings.label.SwitchPlayer
        radius: height / 2
        onClicked: root.playerClicked()

        contentItem: RowLayout {
            spacing: 0

            PlayerIcon {
                objectName: "playerIcon"
                Layout.rightMargin: Theme.space12
                size: Theme.avatarSizeMedium
                player: root.player
            }

            // A name keeps its one line and ends in an ellipsis where the totals leave too little room.
            TitleText {
                objectName: "txtOwnName"
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.player.nickName
                singleLine: true
            }

            Icon {
                name: "expand_more"
                color: Theme.textSecondary
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }

    Total {
        objectName: "textMatchesTotalCount"
        value: root.player.onlineMatchTotal
        label: Strings.label.Matches
    }

    Total {
        objectName: "textLikesTotalCount"
        value: root.player.goodTotal
        label: Strings.label.Likes
    }

    component Total: Stat {
        Layout.fillWidth: false
        Layout.preferredWidth: Theme.avatarSizeMedium
        Layout.alignment: Qt.AlignVCenter
        horizontalAlignment: Text.AlignRight
    }
}
