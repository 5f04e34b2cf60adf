import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

// The bubble of an `ItemDescription`, placed in the screen's safe area. A tap beside it closes it.
Item {
    id: root

    required property ItemDescription model

    anchors.fill: parent
    visible: root.model.shown

    MouseArea {
        objectName: "itemDescriptionCloser"
        anchors.fill: parent
        onClicked: root.model.Close()
    }

    Rectangle {
        id: bubble

        objectName: "itemDescription"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        // Never shorter than its close button.
        height: Math.max(root.model.bubbleHeight, close.height)
        y: Math.max(0, Math.min(parent.height - height, root.model.centreY - height / 2))
        radius: Theme.radiusInput
        color: root.model.backgroundColor
        border.color: root.model.frameColor
        border.width: Theme.lineWidth

        MouseArea {
            anchors.fill: parent
        }

        BodyText {
            id: description

            anchors.left: parent.left
            anchors.right: close.left
            anchors.leftMargin: Theme.space12
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeCaption
            text: root.model.description
            onImplicitHeightChanged: root.model.textHeight = implicitHeight
            Component.onCompleted: root.model.textHeight = implicitHeight
        }

        IconButton {
            id: close

            objectName: "buttonCloseDescription"
            anchors.right: parent.right
            anchors.top: parent.top
            iconName: "close"
            iconSize: Theme.iconSizeSmall
            iconColor: Theme.textSecondary
            text: Strings.label.Close
            onClicked: root.model.Close()
        }
    }
}
