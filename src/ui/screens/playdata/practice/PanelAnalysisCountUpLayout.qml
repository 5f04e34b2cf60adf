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

        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8

            Repeater {
                model: root.countUp.scores

                BodyText {
                    required property string modelData

                    objectName: "score"
                    width: Theme.touchTarget
                    horizontalAlignment: Text.AlignHCenter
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
