import QtQuick
import Kemu.Kit

// An item's thumbnail, or the placeholder while there is none.
Rectangle {
    id: root

    property var image
    property bool hasImage: false
    property bool showsPlaceholder: true

    color: Theme.fill
    radius: Theme.radiusSmall
    clip: true

    Picture {
        objectName: "thumbnail"
        anchors.fill: parent
        visible: root.hasImage
        image: root.image
        radius: root.radius
        crop: true
    }

    Icon {
        objectName: "placeholder"
        anchors.centerIn: parent
        visible: root.showsPlaceholder && !root.hasImage
        name: "image"
        size: Theme.iconSizeLarge
        color: Theme.textDisabled
    }
}
