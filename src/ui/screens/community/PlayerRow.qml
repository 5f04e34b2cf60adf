import QtQuick
import Kemu.Components
import Kemu.Kit

// A player as one row of a list: the icon with its status, the nick name over the public id, and at the end what
// `trailing` holds.
ListRow {
    id: root

    required property playerValue player

    width: ListView.view.width
    text: player.nickName
    detail: player.kemuId
    singleLine: true
    chevron: false
    divider: true

    leading: PlayerIconWithStatus {
        player: root.player
        size: Theme.avatarSize
    }
}
