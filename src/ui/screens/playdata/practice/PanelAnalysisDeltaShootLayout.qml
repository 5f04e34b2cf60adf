import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

PracticeAnalysisFrame {
    id: root

    readonly property PanelAnalysisDeltaShoot deltaShoot: root.panel as PanelAnalysisDeltaShoot

    figures: [
        Stat {
            objectName: "txtAvg"
            value: root.deltaShoot.average
            label: Strings.label.Average
        },
        Stat {
            objectName: "txtHiScore"
            value: root.deltaShoot.highScore
            label: Strings.label.HiScore
        }
    ]

    moreFigures: [
        Stat {
            objectName: "txtThreeInABed"
            value: root.deltaShoot.threeInABed
            label: Strings.label.ThreeInABed
        },
        Stat {
            objectName: "txtNoBust"
            value: root.deltaShoot.noBust
            label: Strings.label.ui_NoBust
        }
    ]

    PracticeCellList {
        objectName: "keepRateList"
        model: root.panel.cells
        targetHeading: Strings.label.Target
        valueHeading: Strings.label.ui_KeepRate
        detailHeading: Strings.label.ui_BustRate
        rowName: "keepRate"
    }
}
