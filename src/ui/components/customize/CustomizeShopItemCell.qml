import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// An item on sale: a tap previews it, the button buys it.
ColumnLayout {
    id: root

    required property CustomizeShopItem cell

    spacing: Theme.space4

    TapArea {
        objectName: "cell"
        Layout.fillWidth: true
        Layout.preferredHeight: width
        padding: 0
        radius: Theme.radiusSmall
        text: Strings.label.ui_Preview
        onClicked: root.cell.Tap()

        contentItem: Item {
            CustomizeThumbnail {
                anchors.fill: parent
                image: root.cell.thumbnail
                hasImage: root.cell.hasThumbnail
            }

            Rectangle {
                objectName: "focused"
                anchors.fill: parent
                visible: root.cell.focusedShown
                radius: Theme.radiusSmall
                color: Theme.scrim
                opacity: 0.3
            }

            Rectangle {
                objectName: "focusedBorder"
                anchors.fill: parent
                visible: root.cell.borderShown
                radius: Theme.radiusSmall
                color: "transparent"
                border.color: Theme.link
                border.width: Theme.focusWidth
            }

            Badge {
                objectName: "newLabel"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: Theme.space4
                visible: root.cell.isNew
                text: Strings.label.NEW
            }

            Rectangle {
                objectName: "purchased"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.space4
                width: Theme.iconSize
                height: width
                radius: width / 2
                visible: root.cell.purchasedShown
                color: Theme.action

                Icon {
                    anchors.centerIn: parent
                    name: "check"
                    size: Theme.iconSizeSmall
                    color: Theme.textOnAction
                }
            }
        }
    }

    SecondaryButton {
        objectName: "buttonBuy"
        Layout.fillWidth: true
        compact: true
        horizontalPadding: Theme.space4
        enabled: root.cell.canBuy
        text: root.cell.purchasedShown ? Strings.label.ui_Owned
            : root.cell.isFree ? Strings.label.ui_Free : root.cell.priceValue
        Accessible.description: Strings.label.Buy
        onClicked: root.cell.Buy()
    }
}
