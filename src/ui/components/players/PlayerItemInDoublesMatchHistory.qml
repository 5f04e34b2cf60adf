pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit

// A side of a leg player by player: each icon with its name beneath, the winner's mark and a star for each
// leg the side needed, coloured for those it won.
Column {
    id: root

    required property PlayerItemInDoublesMatchHistoryModel model

    spacing: Theme.space4

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space4

        Repeater {
            model: root.model.players

            // The item's own property, made required: one declared anew would leave the icon and its name
            // without the player.
            PlayerItem {
                id: cell

                required player
                required property string name

                objectName: "btnPlayer"
                onClicked: root.model.OpenProfile(player)

                PlayerCaption {
                    objectName: "txtName"
                    visible: text.length > 0
                    text: cell.name
                }
            }
        }
    }

    Rectangle {
        objectName: "winner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.iconSize
        height: width
        visible: root.model.isWinner
        radius: width / 2
        color: Theme.palette.StarWinColor

        Icon {
            anchors.centerIn: parent
            name: "emoji_events"
            size: Theme.space16
            color: Theme.page
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.model.starCount > 0

        Repeater {
            model: root.model.starCount

            Icon {
                required property int index

                objectName: "star"
                name: "star"
                size: Theme.space16
                color: index < root.model.wonStars ? Theme.palette.StarWinColor : Theme.palette.IconBaseDisableColor
            }
        }
    }
}
