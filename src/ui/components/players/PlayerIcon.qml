import QtQuick
import Kemu.Components
import Kemu.Kit

// The player's picture, from the cache or the web; until it is there, the default icon.
Avatar {
    id: root

    property alias player: loader.player
    readonly property alias loader: loader

    image: loader.image
    source: loader.placeholder
    Accessible.role: Accessible.Graphic
    Accessible.name: player.nickName

    PlayerIconSource {
        id: loader

        objectName: "PlayerIcon:" + player.playerId
        frame: Qt.size(root.width, root.height)
    }
}
