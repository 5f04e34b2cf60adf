import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

// Target 20 and Target Bull: the rounds and hits in a row of each mode, then where the misses landed.
PracticeAnalysisFrame {
    id: root

    readonly property TargetAnalysisPanel target: root.panel as TargetAnalysisPanel
    property string firstRateLabel
    property string secondRateLabel

    figures: [
        Stat {
            objectName: "firstRate"
            value: root.target.firstRate
            label: root.firstRateLabel
        },
        Stat {
            objectName: "secondRate"
            value: root.target.secondRate
            label: root.secondRateLabel
        }
    ]

    PracticeCellList {
        objectName: "modeList"
        model: root.target.modes
        targetHeading: Strings.label.HitCount
        valueHeading: Strings.label.ui_Rounds
        detailHeading: Strings.label.Consective
        rowName: "mode"
    }

    PracticeCellList {
        objectName: "hitRateList"
        model: root.panel.cells
        title: Strings.label.ui_MissedTarget
        rowName: "hitRate"
    }
}
