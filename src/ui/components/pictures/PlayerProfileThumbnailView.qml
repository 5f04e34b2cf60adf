import QtQuick
import Kemu.Components
import Kemu.Kit

Rectangle {
    id: root

    required property PlayerProfileThumbnail model

    color: Theme.page

    Picture {
        anchors.fill: parent
        radius: root.radius
        opacity: root.model.defaultAlpha
        image: root.model.image
        source: root.model.defaultImage
    }
}
