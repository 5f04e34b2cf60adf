pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

// One side of a leg: its players' icons in rows, the names of a side of one or two, the winner's mark and the
// stars. Its width is the one it is given: the side's half of the card.
ColumnLayout {
    id: root

    required property MatchHistoryPlayerIcon model
    property int alignment: Qt.AlignLeft
    readonly property bool isRight: alignment === Qt.AlignRight
    // For figures that stand under the icons: the width of one, in a row spaced as the icons are.
    readonly property real iconWidth: (icons.width - (icons.columns - 1) * icons.spacing) / icons.columns
    readonly property int iconSpacing: icons.spacing

    spacing: Theme.space4

    Grid {
        id: icons

        objectName: "icons"
        Layout.alignment: root.isRight ? Qt.AlignRight : Qt.AlignLeft
        columns: root.model.columns
        spacing: Theme.space4
        layoutDirection: root.isRight ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: root.model.players

            // The item's own property, made required: one declared anew would leave the icon and its
            // name without the player.
            PlayerItem {
                required player

                objectName: "playerButton"
                iconSize: root.model.players.count > 2 ? Theme.avatarSizeSmall : Theme.avatarSize
                onClicked: root.model.OpenProfile(player)
            }
        }
    }

    // A name a line, so that no name breaks; a long one ends in an ellipsis.
    ColumnLayout {
        objectName: "txtName"
        visible: root.model.nameLines.length > 0
        spacing: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: root.model.names

        Repeater {
            model: root.model.nameLines

            BodyText {
                required property string modelData

                objectName: "historyPlayerName"
                horizontalAlignment: root.isRight ? Text.AlignRight : Text.AlignLeft
                text: modelData
                weight: Font.DemiBold
                singleLine: true
            }
        }
    }

    // A tag in the action colour, which as text would not read on the card. The loser's side keeps its room,
    // so that the two sides' stars stand on one line.
    Item {
        Layout.alignment: root.isRight ? Qt.AlignRight : Qt.AlignLeft
        implicitWidth: winnerTag.implicitWidth
        // As tall as a tag, on the loser's side too.
        implicitHeight: Theme.space20

        Badge {
            id: winnerTag

            objectName: "txtWinner"
            visible: text.length > 0
            text: root.model.winner
        }
    }

    Row {
        Layout.alignment: root.isRight ? Qt.AlignRight : Qt.AlignLeft
        visible: root.model.starCount > 0
        spacing: Theme.space2

        Repeater {
            model: root.model.starCount

            // A leg still to win is an outline in the secondary colour: told apart by its shape, and read on
            // the card as a won one is.
            Icon {
                required property int index
                readonly property bool won: index < root.model.wonStars

                objectName: "star"
                name: won ? "star" : "star_border"
                size: Theme.iconSizeSmall
                color: won ? Theme.palette.RankColor_A : Theme.textSecondary
            }
        }
    }
}
