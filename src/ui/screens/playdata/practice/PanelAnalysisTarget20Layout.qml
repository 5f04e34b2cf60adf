import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

TargetAnalysisFrame {
    id: root

    readonly property PanelAnalysisTarget20 target20: root.panel as PanelAnalysisTarget20

    firstRateLabel: Strings.label.TwentyRate
    secondRateLabel: Strings.label.TripleHitRate

    moreFigures: [
        Stat {
            objectName: "txtRateInterSingle"
            value: root.target20.rateInterSingle
            label: Strings.label.InnerSingle
        },
        Stat {
            objectName: "txtRateOuterSingle"
            value: root.target20.rateOuterSingle
            label: Strings.label.OuterSingle
        }
    ]
}
