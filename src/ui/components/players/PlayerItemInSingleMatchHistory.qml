pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// One side of a match: icon, name, a star for each leg and the winner's mark.
PlayerItem {
    id: root

    // Whether a tap may open another player's profile.
    property bool isGlobal: false
    property bool isWinner: false
    property int maxLegNum: 0
    // The legs won.
    property int starNum: 0
    readonly property int starLimit: 5

    tappable: isGlobal
    onClicked: PlayerProfiles.OpenFetched(player)

    overlay: Rectangle {
        objectName: "winner"
        anchors.right: parent.right
        anchors.rightMargin: -Theme.space4
        y: -Theme.space4
        width: Theme.iconSize
        height: width
        visible: root.isWinner
        radius: width / 2
        color: Theme.palette.StarWinColor

        Icon {
            anchors.centerIn: parent
            name: "emoji_events"
            size: Theme.space16
            color: Theme.page
        }
    }

    PlayerCaption {
        objectName: "txtName"
        text: root.player.nickName
    }

    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: Math.max(0, Math.min(root.maxLegNum, root.starLimit))

            Icon {
                required property int index

                objectName: "star"
                name: "star"
                size: Theme.space16
                color: index < root.starNum ? Theme.palette.StarWinColor : Theme.palette.IconBaseDisableColor
            }
        }
    }
}
