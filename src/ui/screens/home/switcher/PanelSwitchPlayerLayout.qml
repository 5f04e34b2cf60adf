pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Home

ScreenLayout {
    id: root

    required property PanelSwitchPlayer panel

    title: Strings.label.SwitchPlayer
    closes: true
    onBack: panel.Back()

    SlideUpAnimation {
        name: "SlideUpSwitchPlayer"
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        BoardTabs {
            currentIndex: root.panel.tab
            onChosen: index => root.panel.RefreshPlayerList(index)
        }

        SquareGridLayoutSpaceBetween {
            columns: 2

            Repeater {
                model: root.panel.players

                PlayerItemInPlayerSelect {
                    id: cell

                    required player
                    required property bool isCurrent

                    objectName: "player"
                    isShowDelete: root.panel.isPlayerDeleteMode
                    onClicked: root.panel.PlayerSwitch(player)
                    onDeleteClicked: root.panel.PlayerDelete(player)

                    overlay: CurrentPlayerMark {
                        visible: cell.isCurrent
                    }
                }
            }

            MenuTile {
                objectName: "buttonAdd"
                visible: root.panel.canAdd
                text: Strings.label.AddPlayer
                iconName: "add"
                onClicked: root.panel.AddPlayer()
            }
        }
    }
}
