pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// The frame of the four my-item screens: the slots' tabs, the preview and the slot's items.
CustomizeItemsFrame {
    id: root

    required property MyItemSelectPanel panel

    onBack: root.panel.Close()
    preview: root.panel.preview
    toggles: root.panel.toggles
    load: root.panel.load
    failedText: Strings.message.ui_NoItemsLoaded
    onRetry: root.panel.Reload()
    cells: root.panel.cells
    cellDelegate: CustomizeItemCell {
        required property CustomizeItem modelData

        objectName: "item"
        width: root.cellWidth
        cell: modelData
    }
}
