pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// One day of a match history: its counts, and its matches while it is open. While another day is open it dims:
// its texts and its win mark turn to the secondary colour, which still reads.
Rectangle {
    id: root

    property string day
    property int matchCount
    property int winCount
    property int loseCount
    property bool isExpanded
    property bool isDimmed
    property QtObject matches

    signal clicked
    signal matchClicked(string matchId)

    implicitHeight: column.implicitHeight
    color: Theme.card
    radius: Theme.radiusCard
    readonly property color textColor: isDimmed ? Theme.textSecondary : Theme.textPrimary

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        TapArea {
            objectName: "buttonDay"
            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.rowHeightLarge, implicitContentHeight + topPadding + bottomPadding)
            horizontalPadding: Theme.margin
            verticalPadding: Theme.space12
            radius: Theme.radiusCard
            text: root.day
            onClicked: root.clicked()

            contentItem: RowLayout {
                spacing: Theme.space12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space4

                    TitleText {
                        objectName: "txtDay"
                        text: root.day
                        color: root.textColor
                        singleLine: true
                    }

                    RowLayout {
                        spacing: Theme.space16

                        Count {
                            objectName: "txtMatches"
                            value: root.matchCount
                            label: Strings.Plural(Strings.label.ui_CountMatch, Strings.label.ui_CountMatches, root.matchCount)
                            color: root.textColor
                        }

                        Count {
                            objectName: "txtWin"
                            value: root.winCount
                            label: Strings.Plural(Strings.label.ui_CountWin, Strings.label.ui_CountWins, root.winCount)
                            color: root.textColor
                            mark: Theme.action
                            // A day without a win carries no win mark, whatever its words.
                            showsMark: root.winCount > 0
                        }

                        Count {
                            objectName: "txtLose"
                            value: root.loseCount
                            label: Strings.Plural(Strings.label.ui_CountLoss, Strings.label.ui_CountLosses, root.loseCount)
                            color: Theme.textSecondary
                        }

                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }

                Icon {
                    objectName: "arrow"
                    name: "expand_more"
                    color: Theme.textSecondary
                    rotation: root.isExpanded ? 180 : 0
                }
            }
        }

        ColumnLayout {
            objectName: "matches"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space12
            Layout.rightMargin: Theme.space12
            Layout.bottomMargin: root.isExpanded ? Theme.space12 : 0
            visible: root.isExpanded
            spacing: Theme.space8

            Repeater {
                model: root.isExpanded ? root.matches : null

                MatchHistoryListDetailItem {
                    required property string matchId
                    required leftNames
                    required rightNames
                    required leftNameLines
                    required rightNameLines
                    required isLeftWinner
                    required leftResult
                    required rightResult
                    required target

                    objectName: "match"
                    onClicked: root.matchClicked(matchId)
                }
            }
        }
    }

    // A figure and its name; a `mark` colour shows in a dot before them, since such a colour as text would not
    // read on the card. Without `showsMark` the dot keeps its room, so the figure stands where other days' do.
    component Count: RowLayout {
        property int value
        property string label
        property color color
        property color mark: "transparent"
        property bool showsMark: true

        Layout.fillWidth: false
        spacing: Theme.space4

        // Dimmed like the texts, by colour: faded, the dot would no longer read on the card.
        Badge {
            objectName: "mark"
            Layout.alignment: Qt.AlignVCenter
            color: root.isDimmed ? Theme.textSecondary : parent.mark
            visible: parent.mark.a > 0
            opacity: parent.showsMark ? 1 : 0
        }

        BodyText {
            Layout.fillWidth: false
            text: parent.value
            color: parent.color
            weight: Font.DemiBold
            singleLine: true
        }

        CaptionText {
            Layout.fillWidth: false
            text: parent.label
            singleLine: true
        }
    }
}
