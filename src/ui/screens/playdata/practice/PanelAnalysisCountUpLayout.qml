pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.PlayData

PracticeAnalysisFrame {
    id: root

    readonly property PanelAnalysisCountUp countUp: root.panel as PanelAnalysisCountUp

    figures: [
        Stat {
            objectName: "txtAvg"
            value: root.countUp.average
            label: Strings.label.Average
        },
        Stat {
            objectName: "txtHiScore"
            value: root.countUp.highScore
            label: Strings.label.HiScore
        }
    ]

    options: SegmentedTabs {
        objectName: "tglGameType"

        SegmentedTab {
            objectName: "tglFatBull"
            text: Strings.label.ui_FatBull
            checkable: false
            checked: !root.countUp.separateBull
            onClicked: root.countUp.ChooseSeparateBull(false)
        }

        SegmentedTab {
            objectName: "tglSeparateBull"
            text: Strings.label.ui_SeparateBull
            checkable: false
            checked: root.countUp.separateBull
            onClicked: root.countUp.ChooseSeparateBull(true)
        }
    }

    moreFigures: [
        Stat {
            objectName: "txtBull"
            value: root.countUp.targetRate
            label: root.countUp.target
        },
        Stat {
            objectName: "txtHatTrick"
            value: root.countUp.awardRate
            label: root.countUp.award
        }
    ]

    Card {
        objectName: "playResultScoreList"

        TitleText {
            text: Strings.label.ui_LatestGames
        }

        // As many columns of at least a touch target as the card holds, sharing its whole width.
        GridLayout {
            id: scores

            readonly property int gap: Theme.space8
            // Whole pixels, so that rounding leaves no column wider than the others.
            readonly property real cellWidth: Math.floor((width - (columns - 1) * gap) / columns)

            Layout.fillWidth: true
            columns: Math.max(1, Math.floor((width + gap) / (Theme.touchTarget + gap)))
            columnSpacing: gap
            rowSpacing: Theme.space4

            Repeater {
                model: root.countUp.scores

                BodyText {
                    required property string modelData

                    objectName: "score"
                    Layout.fillWidth: false
                    Layout.preferredWidth: scores.cellWidth
                    horizontalAlignment: Text.AlignHCenter
                    singleLine: true
                    text: modelData
                }
            }
        }
    }

    PracticeCellList {
        objectName: "hitRateList"
        model: root.panel.cells
        title: Strings.label.ui_HitRates
        rowName: "hitRate"
    }
}
