import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// A coin product with the store's title and price.
ListRow {
    id: root

    required property KemuCoinShopItemButtonModel model

    text: model.itemName
    textWeight: Font.DemiBold
    chevron: false
    Accessible.description: model.itemPrice
    onClicked: model.Click()

    leading: Picture {
        implicitWidth: Theme.iconSizeLarge
        implicitHeight: Theme.iconSizeLarge
        source: Theme.PictureUrl("coin")
    }

    trailing: BodyText {
        objectName: "itemPrice"
        text: root.model.itemPrice
        weight: Font.DemiBold
        color: Theme.link
        Accessible.ignored: true
    }
}
