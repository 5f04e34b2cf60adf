import Kemu.Components

PlayerItem {
    id: root

    tappable: false

    PlayerCaption {
        objectName: "txtPlayerName"
        text: root.player.nickName
    }
}
