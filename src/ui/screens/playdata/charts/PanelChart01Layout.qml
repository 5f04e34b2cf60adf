import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelChart01 panel

    title: Strings.label.ZeroOneChart
    closes: true
    onBack: root.panel.Back()

    SlideUpAnimation {
        name: "SlideUpChart01"
    }

    Latest30Page {
        anchors.fill: parent
        panel: root.panel
        averageTitle: root.panel.pprTitle
        color: Theme.palette.ZeroOneColor
    }
}
