pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

// One side of a leg: its players' icons, the names of a side of one or two, the winner's mark and the stars.
ColumnLayout {
    id: root

    required property MatchHistoryPlayerIcon model
    property int alignment: Qt.AlignLeft

    spacing: Theme.space4

    Flow {
        Layout.alignment: root.alignment
        Layout.maximumWidth: root.width
        spacing: Theme.space4
        layoutDirection: root.alignment === Qt.AlignRight ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: root.model.players

            PlayerItem {
                required property playerValue player

                objectName: "playerButton"
                iconSize: root.model.players.count > 2 ? Theme.avatarSizeSmall : Theme.avatarSize
                onClicked: root.model.OpenProfile(player)
            }
        }
    }

    BodyText {
        objectName: "txtName"
        visible: text.length > 0
        horizontalAlignment: root.alignment === Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
        text: root.model.names
        weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 2
    }

    // A tag in the action colour, which as text would not read on the card.
    Badge {
        objectName: "txtWinner"
        Layout.alignment: root.alignment === Qt.AlignRight ? Qt.AlignRight : Qt.AlignLeft
        visible: text.length > 0
        text: root.model.winner
    }

    Row {
        Layout.alignment: root.alignment
        visible: root.model.starCount > 0
        spacing: Theme.space2

        Repeater {
            model: root.model.starCount

            Icon {
                required property int index

                objectName: "star"
                name: "star"
                size: Theme.iconSizeSmall
                color: index < root.model.wonStars ? Theme.palette.RankColor_A : Theme.line
            }
        }
    }
}
