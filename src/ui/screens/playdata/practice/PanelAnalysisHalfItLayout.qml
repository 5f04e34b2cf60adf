import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

PracticeAnalysisFrame {
    id: root

    readonly property PanelAnalysisHalfIt halfIt: root.panel as PanelAnalysisHalfIt

    figures: [
        Stat {
            objectName: "txtAvg"
            value: root.halfIt.average
            label: Strings.label.Average
        },
        Stat {
            objectName: "txtHiScore"
            value: root.halfIt.highScore
            label: Strings.label.HiScore
        }
    ]

    moreFigures: [
        Stat {
            objectName: "txtThreeInABed"
            value: root.halfIt.threeInABed
            label: Strings.label.ThreeInABed
        },
        Stat {
            objectName: "txtNoHalf"
            value: root.halfIt.noHalf
            label: Strings.label.ui_NoHalf
        }
    ]

    PracticeCellList {
        objectName: "keepRateList"
        model: root.panel.cells
        targetHeading: Strings.label.Target
        valueHeading: Strings.label.ui_KeepRate
        detailHeading: Strings.label.ui_HalfRate
        rowName: "keepRate"
    }
}
