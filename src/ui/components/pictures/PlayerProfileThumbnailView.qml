import QtQuick
import Kemu.Components
import Kemu.Kit

Rectangle {
    id: root

    required property PlayerProfileThumbnail model

    color: Theme.page

    Binding {
        root.model.frame: Qt.size(root.width, root.height)
    }

    Picture {
        anchors.fill: parent
        radius: root.radius
        opacity: root.model.defaultAlpha
        image: root.model.image
        source: root.model.defaultImage
    }
}
