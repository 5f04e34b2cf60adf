import QtQuick
import Kemu.Components
import Kemu.Kit

// The icon of a new or an edited player, as a button.
TapArea {
    id: root

    required property PlayerItemInCreatePlayerModel model
    property int size: Theme.tileSize
    // The camera that invites a tap.
    property bool showsMask: true

    text: Strings.label.SelectImage
    radius: height / 2

    contentItem: Avatar {
        objectName: "playerIcon"
        size: root.size
        opacity: root.down ? Theme.pressedOpacity : 1
        image: root.model.source.image
        source: root.model.source.placeholder

        Rectangle {
            objectName: "iconMask"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Math.max(Theme.iconSizeLarge, Math.round(root.size / 3.5))
            height: width
            visible: root.showsMask
            radius: width / 2
            color: Theme.textPrimary

            Icon {
                anchors.centerIn: parent
                name: "photo_camera"
                size: Math.round(parent.width * 0.6)
                color: Theme.page
            }
        }
    }
}
