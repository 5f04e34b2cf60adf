import QtQuick
import Kemu.Components
import Kemu.Kit

// One place of a ranking: the place (a medal for the top three, a mark for an own place beyond 500), the player
// with flag and rank, and the score.
ListRow {
    id: root

    required property playerValue player
    required property string placeText
    required property int medal
    required property string scoreText
    required property string rankName
    required property color rankColor
    required property bool beyondShown
    required property bool tappable

    text: player.nickName
    value: scoreText
    singleLine: true
    chevron: false
    divider: true

    leading: [
        Item {
            width: Theme.touchTarget + Theme.space8
            height: Theme.avatarSize

            Picture {
                objectName: "medal"
                anchors.centerIn: parent
                width: Theme.touchTarget
                height: Theme.touchTarget
                visible: root.medal > 0
                source: root.medal > 0 ? Theme.PictureUrl("ranking/place-" + root.medal) : ""
            }

            Picture {
                objectName: "overRank"
                anchors.centerIn: parent
                width: parent.width
                height: width * 32 / 72
                visible: root.beyondShown
                source: Theme.PictureUrl("ranking/beyond-500")
                Accessible.name: Strings.label.ui_BeyondPlace500
            }

            FigureText {
                objectName: "txtRank"
                anchors.fill: parent
                visible: root.medal === 0 && !root.beyondShown
                text: root.placeText
                size: Theme.sizeTitle
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        },
        PlayerIcon {
            player: root.player
            size: Theme.avatarSize
        }
    ]

    trailing: [
        CountryFlag {
            anchors.verticalCenter: parent.verticalCenter
            country: root.player.country
            size: Theme.iconSizeSmall
        },
        Badge {
            objectName: "txtRankLevel"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.rankName !== ""
            text: root.rankName
            color: root.rankColor
            textColor: Theme.page
        }
    ]
}
