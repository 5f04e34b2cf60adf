import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

// The bubble of an `ItemDescription2`, placed in the screen's safe area. A tap beside it closes it.
Item {
    id: root

    required property ItemDescription2 model

    anchors.fill: parent
    visible: root.model.shown

    MouseArea {
        objectName: "itemDescription2Closer"
        anchors.fill: parent
        onClicked: root.model.Close()
    }

    Rectangle {
        id: bubble

        objectName: "itemDescription2"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: root.model.bubbleHeight
        y: Math.max(0, Math.min(parent.height - height, root.model.centreY - height / 2))
        // Laid out while hidden, so that the texts are measured before the bubble shows.
        opacity: root.model.bubbleShown ? 1 : 0
        clip: true
        radius: Theme.radiusCard
        color: Theme.modal
        border.color: Theme.line
        border.width: Theme.lineWidth

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: texts

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            anchors.rightMargin: Theme.touchTarget
            spacing: root.model.spacing

            BodyText {
                width: parent.width
                size: Theme.sizeTitle
                weight: Font.Bold
                color: root.model.titleColor
                text: root.model.entryTitle
                onImplicitHeightChanged: root.model.entryTitleHeight = implicitHeight
                Component.onCompleted: root.model.entryTitleHeight = implicitHeight
            }

            BodyText {
                width: parent.width
                size: Theme.sizeCaption
                color: Theme.textSecondary
                text: root.model.entryDescription
                onImplicitHeightChanged: root.model.entryDescriptionHeight = implicitHeight
                Component.onCompleted: root.model.entryDescriptionHeight = implicitHeight
            }

            LinkButton {
                objectName: "buttonExample"
                visible: root.model.exampleShown
                text: Strings.label.Example
                horizontalAlignment: Text.AlignLeft
                onClicked: root.model.ToggleExample()
                onImplicitHeightChanged: root.model.exampleHeight = implicitHeight
                Component.onCompleted: root.model.exampleHeight = implicitHeight
            }

            BodyText {
                width: parent.width
                visible: root.model.isOpen
                weight: Font.DemiBold
                color: root.model.titleColor
                text: root.model.exampleTitle
                onImplicitHeightChanged: root.model.exampleTitleHeight = implicitHeight
                Component.onCompleted: root.model.exampleTitleHeight = implicitHeight
            }

            BodyText {
                width: parent.width
                visible: root.model.isOpen
                size: Theme.sizeCaption
                color: Theme.textSecondary
                text: root.model.exampleDescription
                onImplicitHeightChanged: root.model.exampleDescriptionHeight = implicitHeight
                Component.onCompleted: root.model.exampleDescriptionHeight = implicitHeight
            }
        }

        IconButton {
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
