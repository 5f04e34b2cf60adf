pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Customize

SheetLayout {
    id: root

    required property PanelKemuCoinShop panel

    title: Strings.label.CoinPurchase
    onBack: root.panel.Close()

    RowGroup {
        visible: root.panel.load.state === LoadState.Ready

        Repeater {
            model: root.panel.products

            KemuCoinShopItemButton {
                required property int index
                required property KemuCoinShopItemButtonModel modelData

                objectName: "product"
                model: modelData
                divider: index < root.panel.products.length - 1
            }
        }
    }

    LoadStateView {
        objectName: "productsLoad"
        load: root.panel.load
        failedText: root.panel.storeCannotStart ? Strings.error.BroltServiceInitializationError
                                                : Strings.message.ui_LoadFailed
        canRetry: !root.panel.storeCannotStart
        onRetry: root.panel.Reload()
    }

    SecondaryButton {
        objectName: "closeButton"
        text: Strings.label.Close
        onClicked: root.panel.Close()
    }
}
