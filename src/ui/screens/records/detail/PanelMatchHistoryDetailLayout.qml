pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property PanelMatchHistoryDetail panel

    title: panel.title
    closes: true
    onBack: panel.Back()

    ScrollColumn {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        spacing: Theme.space16

        Card {
            objectName: "medleyLegToggles"
            visible: root.panel.isMedley

            TitleText {
                objectName: "txtLegTitle"
                text: root.panel.legTitle
            }

            Flow {
                Layout.fillWidth: true
                spacing: Theme.space8

                Repeater {
                    model: root.panel.legToggles

                    Chip {
                        required property int index
                        required property string label
                        required property bool isPlayed
                        required property bool isOn

                        objectName: "legToggle"
                        text: label
                        checked: isOn
                        enabled: isPlayed
                        onClicked: root.panel.SelectLeg(index)
                    }
                }
            }
        }

        Flow {
            objectName: "option"
            Layout.fillWidth: true
            visible: root.panel.hasOption
            spacing: Theme.space8

            OptionBadge {
                objectName: "objSeparate"
                visible: root.panel.separate
                text: Strings.label.ui_SeparateBull
            }

            OptionBadge {
                objectName: "objDoubleIn"
                visible: root.panel.doubleIn
                text: Strings.label.DoubleIn
            }

            OptionBadge {
                objectName: "objMasterIn"
                visible: root.panel.masterIn
                text: Strings.label.MasterIn
            }

            OptionBadge {
                objectName: "objDoubleOut"
                visible: root.panel.doubleOut
                text: Strings.label.DoubleOut
            }

            OptionBadge {
                objectName: "objMasterOut"
                visible: root.panel.masterOut
                text: Strings.label.MasterOut
            }
        }

        Card {
            objectName: "gameData"

            // Each side has its half of the card, however many players it has.
            Item {
                objectName: "sides"
                Layout.fillWidth: true
                implicitHeight: Math.max(leftUnit.implicitHeight, rightUnit.implicitHeight)

                MatchHistoryPlayerIconView {
                    id: leftUnit

                    objectName: "leftUnit"
                    width: (parent.width - Theme.space12) / 2
                    model: root.panel.leftUnit
                }

                MatchHistoryPlayerIconView {
                    id: rightUnit

                    objectName: "rightUnit"
                    x: parent.width - width
                    width: (parent.width - Theme.space12) / 2
                    model: root.panel.rightUnit
                    alignment: Qt.AlignRight
                }
            }

            RowLayout {
                spacing: Theme.space12

                FigureText {
                    objectName: "txtLeftUnitScore"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: root.panel.leftScore
                    size: Theme.sizeDisplay
                }

                FigureText {
                    objectName: "txtRightUnitScore"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalAlignment: Text.AlignRight
                    text: root.panel.rightScore
                    size: Theme.sizeDisplay
                }
            }

            // A narrower gap beside the caption leaves three figures of a hundred or more room at their
            // smallest size.
            RowLayout {
                spacing: Theme.space8

                Figures {
                    lines: root.panel.leftStats
                    lineName: "txtLeftUnitPPR"
                    unit: leftUnit
                    underIcons: root.panel.leftStats.count > 1
                }

                // Equal shares on both sides keep the caption in the middle, whatever the figures' widths.
                CaptionText {
                    objectName: "txtPPRorPPD"
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: root.panel.statsTitle
                    singleLine: true
                }

                Figures {
                    lines: root.panel.rightStats
                    lineName: "txtRightUnitPPR"
                    unit: rightUnit
                    underIcons: root.panel.rightStats.count > 1
                    alignment: Text.AlignRight
                }
            }
        }

        SectionHeader {
            text: Strings.label.RoundResult
        }

        Card {
            objectName: "roundDetail"
            spacing: Theme.space4

            Repeater {
                model: root.panel.rounds

                RowLayout {
                    id: roundRow

                    required property string round
                    required property list<string> leftDarts
                    required property list<bool> leftFails
                    required property list<string> rightDarts
                    required property list<bool> rightFails

                    objectName: "roundItem"
                    spacing: Theme.space4

                    Repeater {
                        model: roundRow.leftDarts

                        Dart {
                            required property int index
                            required property string modelData

                            objectName: "leftDart"
                            text: modelData
                            fails: roundRow.leftFails[index]
                        }
                    }

                    CaptionText {
                        objectName: "txtRound"
                        Layout.fillWidth: false
                        Layout.preferredWidth: Theme.touchTarget
                        horizontalAlignment: Text.AlignHCenter
                        text: roundRow.round
                    }

                    Repeater {
                        model: roundRow.rightDarts

                        Dart {
                            required property int index
                            required property string modelData

                            objectName: "rightDart"
                            text: modelData
                            fails: roundRow.rightFails[index]
                        }
                    }
                }
            }
        }

        SectionHeader {
            visible: root.panel.leftAwards.count + root.panel.rightAwards.count > 0
            text: Strings.label.HitAward
        }

        Card {
            objectName: "award"
            visible: root.panel.leftAwards.count + root.panel.rightAwards.count > 0

            RowLayout {
                spacing: Theme.space16

                AwardList {
                    objectName: "leftAwards"
                    lines: root.panel.leftAwards
                }

                AwardList {
                    objectName: "rightAwards"
                    lines: root.panel.rightAwards
                }
            }
        }
    }

    Connections {
        function onLegShown() {
            scroller.scrollToTop();
        }

        target: root.panel
    }

    component OptionBadge: Rectangle {
        property alias text: label.text

        implicitWidth: label.implicitWidth + 2 * Theme.space12
        implicitHeight: label.implicitHeight + 2 * Theme.space4
        radius: height / 2
        color: Theme.fill
        border.color: Theme.line
        border.width: Theme.lineWidth

        CaptionText {
            id: label

            anchors.centerIn: parent
            width: implicitWidth
            weight: Font.DemiBold
            color: Theme.textPrimary
            singleLine: true
        }
    }

    component Dart: BodyText {
        property bool fails

        // A dart that was not thrown keeps its place in the round, and shows nothing.
        opacity: text.length > 0 ? 1 : 0
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignHCenter
        color: fails ? Theme.textSecondary : Theme.textPrimary
        weight: Font.DemiBold
        singleLine: true
    }

    // A side's figures as a grid: a cell for each player, in lines and in the order that the side's icons
    // stand. A side of four, whose figures take two lines as its icons do, stands each figure under its icon.
    component Figures: ColumnLayout {
        id: figureGrid

        property QtObject lines
        property string lineName
        property int alignment: Text.AlignLeft
        property MatchHistoryPlayerIconView unit
        property bool underIcons
        readonly property bool isRight: alignment === Text.AlignRight

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.space2

        Repeater {
            model: figureGrid.lines

            RowLayout {
                id: figureLine

                required property string text
                required property list<string> figures

                objectName: figureGrid.lineName
                layoutDirection: figureGrid.isRight ? Qt.RightToLeft : Qt.LeftToRight
                spacing: figureGrid.underIcons ? figureGrid.unit.iconSpacing : Theme.space4
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                Repeater {
                    model: figureLine.figures

                    FigureText {
                        required property string modelData

                        objectName: "figure"
                        Layout.fillWidth: !figureGrid.underIcons
                        Layout.preferredWidth: figureGrid.underIcons ? figureGrid.unit.iconWidth : 1
                        horizontalAlignment: figureGrid.underIcons ? Text.AlignHCenter : figureGrid.alignment
                        text: modelData
                        size: Theme.sizeBody
                        weight: Font.Normal
                    }
                }

                // Keeps figures under their icons to the side's outer edge.
                Item {
                    Layout.fillWidth: true
                    visible: figureGrid.underIcons
                }
            }
        }
    }

    component AwardList: ColumnLayout {
        id: awardList

        property QtObject lines

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.space4

        Repeater {
            model: awardList.lines

            RowLayout {
                id: line

                required property string playerName
                required property string awardName
                required property string count

                objectName: "awardTextItem"
                spacing: Theme.space8

                BodyText {
                    objectName: "txt_PlayerName"
                    visible: line.playerName.length > 0
                    text: line.playerName
                    weight: Font.DemiBold
                    singleLine: true
                }

                CaptionText {
                    objectName: "txt_AwardName"
                    visible: line.awardName.length > 0
                    text: line.awardName
                }

                CaptionText {
                    objectName: "txt_Count"
                    Layout.fillWidth: false
                    visible: line.count.length > 0
                    text: line.count
                    color: Theme.textPrimary
                }
            }
        }
    }
}
