import QtQuick
import Kemu.Components
import Kemu.Kit

// One room of the chat room list: the partner, the latest message and the unread count, or in edit mode the
// button that closes the room.
ListRow {
    id: root

    required property real itemHeight
    required property playerValue player
    required property string message
    required property int unReadCount
    required property int roomId
    required property bool isEdit

    signal deleteClicked

    width: ListView.view.width
    height: itemHeight
    text: player.nickName
    detail: message
    singleLine: true
    chevron: false
    divider: true
    textWeight: unReadCount > 0 ? Font.DemiBold : Font.Normal

    leading: PlayerIconWithStatus {
        player: root.player
        size: Theme.avatarSizeMedium
    }

    trailing: [
        Badge {
            objectName: "unreadBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isEdit && root.unReadCount > 0
            text: root.unReadCount
        },
        SecondaryButton {
            objectName: "buttonDeleteChat"
            visible: root.isEdit
            compact: true
            destructive: true
            text: Strings.label.Delete
            onClicked: root.deleteClicked()
        }
    ]
}
