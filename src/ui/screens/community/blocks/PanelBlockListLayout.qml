pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelBlockList panel

    title: Strings.label.BlockList
    onBack: panel.Back()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space8

        SearchField {
            objectName: "inputFieldSearch"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            placeholderText: Strings.message.SearchFor
            text: root.panel.searchString
            onEditingFinished: root.panel.SearchKeyword(text)
            onCleared: root.panel.SearchKeyword("")
        }

        PlayerPagesView {
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pages: root.panel.pages
            emptyIcon: root.panel.searchString !== "" ? "person_search" : "block"
            emptyText: root.panel.searchString !== "" ? Strings.label.ui_NoPlayersFound
                                                      : Strings.label.ui_NoBlockedPlayers
            onRetry: root.panel.Reload()

            row: PlayerRow {
                objectName: "row"
                onClicked: root.panel.OpenPlayer(player)
            }
        }
    }
}
