pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Customize

// The frame of the four my-item screens: the slots' tabs, the preview and the slot's items.
ScreenLayout {
    id: root

    required property MyItemSelectPanel panel

    closes: true
    onBack: root.panel.Close()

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
            group: root.panel.toggles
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

                        CustomizeItemCell {
                            required property int index
                            required property CustomizeItem modelData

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
                failedText: Strings.message.ui_NoItemsLoaded
                onRetry: root.panel.Reload()
            }
        }
    }
}
