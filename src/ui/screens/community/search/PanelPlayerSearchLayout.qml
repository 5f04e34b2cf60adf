pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelPlayerSearch panel

    title: Strings.label.PlayerSearch
    onBack: panel.Back()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space8

        SearchField {
            objectName: "inputFieldSearch"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            placeholderText: Strings.message.SearchFor
            text: root.panel.searchKeyword
            onEditingFinished: root.panel.Search(text)
            onCleared: root.panel.Search("")
        }

        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.space8

            CountrySelectButton {
                objectName: "countrySelectButton"
                Layout.preferredWidth: 1
                model: root.panel.countryButton
            }

            RankSelectButton {
                objectName: "rankFilterButton"
                Layout.preferredWidth: 1
                model: root.panel.rankButton
            }
        }

        PlayerPagesView {
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pages: root.panel.pages
            emptyIcon: "person_search"
            emptyText: Strings.label.ui_NoPlayersFound
            pullsToReload: true
            onRetry: root.panel.Back2FirstPage()
            onPulled: root.panel.Back2FirstPage()

            row: PlayerRow {
                id: searchRow

                objectName: "row"
                onClicked: root.panel.OpenPlayer(player)

                trailing: CountryFlag {
                    anchors.verticalCenter: parent.verticalCenter
                    country: searchRow.player.country
                    size: Theme.iconSizeSmall
                }
            }
        }
    }
}
