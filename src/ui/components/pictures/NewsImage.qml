import QtQuick
import Kemu.Components
import Kemu.Kit

// The picture at `address`, from the cache or the web; until it is there, a blank card.
Rectangle {
    id: root

    property alias address: loader.address
    property alias crop: picture.crop
    readonly property alias loader: loader

    color: Theme.fill
    radius: Theme.radiusCard
    Accessible.role: Accessible.Graphic

    NewsImageSource {
        id: loader

        frame: Qt.size(root.width, root.height)
    }

    Icon {
        anchors.centerIn: parent
        visible: !loader.loaded
        name: "image"
        size: Theme.iconSizeLarge
        color: Theme.textDisabled
    }

    Picture {
        id: picture

        anchors.fill: parent
        radius: root.radius
        image: loader.image
    }
}
