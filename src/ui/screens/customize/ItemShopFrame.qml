pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// The frame of the four category shops: the slots' tabs, the preview and the items on sale.
CustomizeItemsFrame {
    id: root

    required property ItemShopPanel panel

    onBack: root.panel.Close()
    actions: KemuCoinButton {}
    preview: root.panel.preview
    toggles: root.panel.toggles
    load: root.panel.load
    hasTabs: root.panel.hasTabs
    hasCategoryTitle: root.panel.hasTabs
    categoryTitle: root.panel.categoryTitle
    emptyIcon: "storefront"
    emptyText: Strings.message.ui_NothingOnSale
    onRetry: root.panel.Reload()
    cells: root.panel.cells
    cellDelegate: CustomizeShopItemCell {
        required property CustomizeShopItem modelData

        objectName: "item"
        width: root.cellWidth
        cell: modelData
    }
}
