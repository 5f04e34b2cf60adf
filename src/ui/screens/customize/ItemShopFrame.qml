pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Customize

// The frame of the four category shops: the slots' tabs, the preview and the items on sale.
ScreenLayout {
    id: root

    required property ItemShopPanel panel

    closes: true
    onBack: root.panel.Close()
    actions: KemuCoinButton {}

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space12

        PreviewPlace {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            preview: root.panel.preview
        }

        CustomizeCategoryToggles {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: root.panel.hasTabs
            group: root.panel.toggles
        }

        TitleText {
            objectName: "categoryTitle"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: root.panel.hasTabs
            text: root.panel.categoryTitle
            singleLine: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollColumn {
                objectName: "items"
                anchors.fill: parent

                GridLayout {
                    Layout.fillWidth: true
                    columns: 3
                    columnSpacing: Theme.space12
                    rowSpacing: Theme.space12

                    Repeater {
                        model: root.panel.cells

                        CustomizeShopItemCell {
                            required property int index
                            required property CustomizeShopItem modelData

                            objectName: "item"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            cell: modelData
                        }
                    }
                }
            }

            LoadStateView {
                anchors.fill: parent
                load: root.panel.load
                emptyIcon: "storefront"
                emptyText: Strings.message.ui_NothingOnSale
                onRetry: root.panel.Reload()
            }
        }
    }
}
