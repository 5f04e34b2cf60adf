pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.PlayData

// The game play trend: the player's bar over the next rank's on one round axis, joined by a faint
// trapezoid, with the darts of each phase. A tap on a phase asks for its help.
Card {
    id: root

    required property ZeroOnePlayTrendBarChart model

    // The phase is 0 for reducing, 1 for arranging and 2 for finishing.
    signal helpRequested(int phase, Item button)

    // A phase in its colour, whose tap asks for its help.
    component Phase: Chip {
        id: phaseChip

        property int phase

        leftPadding: Theme.space8
        rightPadding: Theme.space4
        onClicked: root.helpRequested(phaseChip.phase, phaseChip)

        contentItem: RowLayout {
            spacing: Theme.space4

            Rectangle {
                implicitWidth: Theme.space12
                implicitHeight: Theme.space12
                radius: Theme.space2
                color: root.model.trendColors[phaseChip.phase]
            }

            FittedText {
                Layout.fillWidth: true
                Layout.fillHeight: true
                size: Theme.sizeCaption
                weight: Font.DemiBold
                color: Theme.textPrimary
                text: phaseChip.text
            }

            Icon {
                name: "help_outline"
                size: Theme.iconSizeSmall
                color: Theme.textSecondary
            }
        }
    }

    component Darts: RowLayout {
        id: darts

        property string reduce
        property string arrange
        property string finish

        spacing: Theme.space12

        FigureText {
            objectName: "textReduceDarts"
            size: Theme.sizeTitle
            color: root.model.trendColors[0]
            text: darts.reduce === "" ? "–" : darts.reduce
        }

        FigureText {
            objectName: "textArrangeDarts"
            visible: root.model.arrangeShown
            size: Theme.sizeTitle
            color: root.model.trendColors[1]
            text: darts.arrange === "" ? "–" : darts.arrange
        }

        FigureText {
            objectName: "textFinishDarts"
            size: Theme.sizeTitle
            color: root.model.trendColors[2]
            text: darts.finish === "" ? "–" : darts.finish
        }

        CaptionText {
            Layout.fillWidth: true
            text: Strings.label.Darts
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space8

        TitleText {
            objectName: "textGameName"
            Layout.fillWidth: true
            text: root.model.gameName
        }

        CaptionText {
            objectName: "textInOutOption"
            Layout.fillWidth: false
            wrapMode: Text.NoWrap
            text: root.model.inOutOption
        }
    }

    // Each phase takes the room that its name needs; one that does not fit goes to a second line.
    Flow {
        Layout.fillWidth: true
        spacing: Theme.space4

        Phase {
            objectName: "buttonReduceHelp"
            phase: 0
            text: Strings.label.Reduce
        }

        Phase {
            objectName: "buttonArrangeHelp"
            phase: 1
            visible: root.model.arrangeShown
            text: Strings.label.Arrange
        }

        Phase {
            objectName: "buttonFinishHelp"
            phase: 2
            text: Strings.label.Finish
        }
    }

    Darts {
        Layout.fillWidth: true
        reduce: root.model.currentReduceDarts
        arrange: root.model.currentArrangeDarts
        finish: root.model.currentFinishDarts
    }

    RoundRuler {
        Layout.fillWidth: true
        model: root.model.currentPlayTrendRuler
    }

    Item {
        id: bars

        Layout.fillWidth: true
        implicitHeight: current.height + trapezoid.height + next.height

        TrendBar {
            id: current

            objectName: "currentPlayTrendBar"
            width: parent.width
            height: 18
            model: root.model.currentPlayTrendBar
        }

        TrendBar {
            id: trapezoid

            y: current.height
            width: parent.width
            height: 32
            model: root.model.diffCurrentAndNextRankBar
        }

        TrendBar {
            id: next

            objectName: "nextRankPlayTrendBar"
            y: trapezoid.y + trapezoid.height
            width: parent.width
            height: 18
            model: root.model.nextRankPlayTrendBar
        }

        Rectangle {
            readonly property var ends: root.model.currentPlayTrendBar.topEnds

            objectName: "shadowLine"
            visible: root.model.shadowLineShown && ends.length > 0
            x: Math.min(parent.width - width, (ends.length > 0 ? ends[ends.length - 1].y : 0) * parent.width)
            width: 1
            height: parent.height
            color: Theme.textSecondary
            opacity: 0.6
        }
    }

    RoundRuler {
        Layout.fillWidth: true
        model: root.model.nextRankPlayTrendRuler
        labelsBelow: true
    }

    CaptionText {
        objectName: "textNextRankTitle"
        text: root.model.nextRankTitle
    }

    Darts {
        Layout.fillWidth: true
        reduce: root.model.nextRankReduceDarts
        arrange: root.model.nextRankArrangeDarts
        finish: root.model.nextRankFinishDarts
    }
}
