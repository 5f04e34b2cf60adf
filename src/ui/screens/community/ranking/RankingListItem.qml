import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// One place of a ranking: the place (a medal for the top three, a mark for an own place beyond 500), the player,
// and under the name the flag, the rank and the score. The name has the line to itself, so that the longest
// reads whole, and the score ends the line under it in a box as wide as six figures, so that the scores of
// every row, the own row's too, stand in one column whatever rank and place beside them.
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
    singleLine: true
    shrinksText: true
    chevron: false
    divider: true
    Accessible.description: scoreText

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
                width: Theme.touchTarget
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
            objectName: "playerIcon"
            player: root.player
            size: Theme.avatarSize
        }
    ]

    details: [
        CountryFlag {
            country: root.player.country
            size: Theme.iconSizeSmall
        },
        Badge {
            objectName: "txtRankLevel"
            visible: root.rankName !== ""
            text: root.rankName
            color: root.rankColor
            textColor: Theme.page
        },
        Item {
            Layout.fillWidth: true
        },
        CaptionText {
            objectName: "txtScore"
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(implicitWidth, Theme.typeface.WidestWord("000000", size, Font.Normal))
            text: root.scoreText
            size: Theme.sizeBody
            horizontalAlignment: Text.AlignRight
            Accessible.ignored: true
        }
    ]
}
