import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.PlayData

PracticeAnalysisFrame {
    id: root

    readonly property PanelAnalysisRotation rotation: root.panel as PanelAnalysisRotation

    figures: [
        Stat {
            objectName: "txtFinishRoundAvg"
            // Its caption is the longer one by far, in some languages a single long word.
            Layout.preferredWidth: 2 * Theme.rowHeightLarge
            value: root.rotation.finishRoundAvg
            label: Strings.label.FinishRound
        },
        Stat {
            objectName: "txtContinuasRate"
            value: root.rotation.continuasRate
            label: Strings.label.Consective
        }
    ]

    options: [
        SegmentedTabs {
            objectName: "tglGameType"

            SegmentedTab {
                objectName: "tglOpen"
                text: Strings.label.ui_OpenRing
                checkable: false
                checked: root.rotation.modeTab === 0
                onClicked: root.rotation.ChooseModeTab(0)
            }

            SegmentedTab {
                objectName: "tglOnlyDouble"
                text: Strings.label.OnlyDouble
                checkable: false
                checked: root.rotation.modeTab === 1
                onClicked: root.rotation.ChooseModeTab(1)
            }

            SegmentedTab {
                objectName: "tglOnlyTriple"
                text: Strings.label.ui_OnlyTriple
                checkable: false
                checked: root.rotation.modeTab === 2
                onClicked: root.rotation.ChooseModeTab(2)
            }
        },
        SwitchRow {
            objectName: "tglClockwise"
            text: Strings.label.ui_Clockwise
            checkable: false
            checked: root.rotation.clockwise
            onClicked: root.rotation.ChooseClockwise(!root.rotation.clockwise)
        }
    ]

    PracticeCellList {
        objectName: "successRateList"
        model: root.panel.cells
        targetHeading: Strings.label.Target
        valueHeading: Strings.label.SuccessRate
        rowName: "successRate"
    }
}
