import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Customize

// An item on sale: a tap previews it, the button buys it.
ColumnLayout {
    id: root

    required property CustomizeShopItem cell

    spacing: Theme.space4

    Binding {
        root.cell.frame: Qt.size(face.width, face.height)
    }

    CustomizeCellFace {
        id: face

        image: root.cell.thumbnail
        hasImage: root.cell.hasThumbnail
        focusedShown: root.cell.focusedShown
        borderShown: root.cell.borderShown
        borderName: "focusedBorder"
        markShown: root.cell.purchasedShown
        markName: "purchased"
        onClicked: root.cell.Tap()

        Badge {
            objectName: "newLabel"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: Theme.space4
            visible: root.cell.isNew
            text: Strings.label.NEW
        }
    }

    SecondaryButton {
        objectName: "buttonBuy"
        Layout.fillWidth: true
        compact: true
        horizontalPadding: Theme.space4
        enabled: root.cell.canBuy
        // An owned item cannot be bought, but the tag tells the player so and reads as a text does.
        textColor: root.cell.purchasedShown ? Theme.textSecondary : enabled ? Theme.textPrimary : Theme.textDisabled
        text: root.cell.purchasedShown ? Strings.label.ui_Owned
            : root.cell.isFree ? Strings.label.ui_Free : root.cell.priceValue
        Accessible.description: Strings.label.Buy
        onClicked: root.cell.Buy()
    }
}
