import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

PracticeAnalysisFrame {
    id: root

    readonly property PanelAnalysisCRCountUp crCountUp: root.panel as PanelAnalysisCRCountUp

    figures: [
        Stat {
            objectName: "avgText"
            value: root.crCountUp.average
            label: Strings.label.Average
        },
        Stat {
            objectName: "hiScoreText"
            value: root.crCountUp.highScore
            label: Strings.label.HiScore
        }
    ]

    moreFigures: [
        Stat {
            objectName: "tripleRateText"
            value: root.crCountUp.tripleRate
            label: Strings.label.TripleHitRate
        },
        Stat {
            objectName: "mpr100RateText"
            value: root.crCountUp.mpr100Rate
            label: Strings.label.ui_Mpr100
        }
    ]

    PracticeCellList {
        objectName: "markAvgList"
        model: root.panel.cells
        targetHeading: Strings.label.Target
        valueHeading: Strings.label.MarkAverage
        detailHeading: Strings.label.TripleHitRate
        rowName: "markAvg"
    }
}
