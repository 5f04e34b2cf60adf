pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Customize

// What the my-item screens and the shops share: the preview, the slots' tabs, an optional title and the grid
// of one slot's cells, whose load state covers it.
ScreenLayout {
    id: root

    required property CustomizePreview preview
    required property CustomizeItemCategoryToggleGroup toggles
    required property LoadStatus load
    // One cell of `cells`, as wide as `cellWidth`.
    property alias cellDelegate: repeater.delegate
    property alias cells: repeater.model
    readonly property real cellWidth: grid.cellWidth
    property bool hasTabs: true
    property bool hasCategoryTitle: false
    property string categoryTitle
    property string emptyIcon: "inbox"
    property string emptyText
    property string failedText: Strings.message.ui_LoadFailed

    signal retry

    closes: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space12

        PreviewPlace {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            preview: root.preview
        }

        CustomizeCategoryToggles {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: root.hasTabs
            group: root.toggles
        }

        TitleText {
            objectName: "categoryTitle"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: root.hasCategoryTitle && text !== ""
            text: root.categoryTitle
            singleLine: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollColumn {
                objectName: "items"
                anchors.fill: parent

                // A positioner, not a layout: a layout hands the pixels that do not divide evenly to one
                // column, and the cells of a grid are one size.
                Grid {
                    id: grid

                    readonly property real cellWidth: Math.floor((width - (columns - 1) * columnSpacing) / columns)

                    Layout.fillWidth: true
                    columns: 3
                    columnSpacing: Theme.space12
                    rowSpacing: Theme.space12

                    Repeater {
                        id: repeater
                    }
                }
            }

            LoadStateView {
                anchors.fill: parent
                load: root.load
                // The loading indicator covers the screen while it loads.
                showsLoading: false
                emptyIcon: root.emptyIcon
                emptyText: root.emptyText
                failedText: root.failedText
                onRetry: root.retry()
            }
        }
    }
}
