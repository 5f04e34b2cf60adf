pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelPlayerSelect panel

    title: Strings.label.SelectPlayertitle
    hasBack: false

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        BoardTabs {
            tab155.objectName: "tglBoard155"
            tab132.objectName: "tglBoard132"
            currentIndex: root.panel.tab
            onChosen: index => root.panel.ShowTab(index)
        }

        SquareGridLayoutSpaceBetween {
            columns: 2

            Repeater {
                model: root.panel.players

                PlayerItemInPlayerSelect {
                    required player

                    objectName: "player"
                    onClicked: root.panel.PlayerSelect(player)
                }
            }

            MenuTile {
                objectName: "addBtn"
                visible: root.panel.canAdd
                text: Strings.label.AddPlayer
                iconName: "add"
                onClicked: root.panel.AddPlayer()
            }
        }
    }
}
