import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelChartCR panel

    title: Strings.label.CrChart
    closes: true
    onBack: root.panel.Back()

    SlideUpAnimation {
        name: "SlideUpChartCR"
    }

    Latest30Page {
        anchors.fill: parent
        panel: root.panel
        averageTitle: Strings.label.MPRAverage
        color: Theme.palette.CRColor
    }
}
