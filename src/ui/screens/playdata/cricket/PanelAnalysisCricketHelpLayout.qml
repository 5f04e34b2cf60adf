pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Navigation
import Kemu.Components
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelAnalysisCricketHelp panel

    title: Strings.label.ui_CricketHelp
    closes: true
    onBack: root.panel.OnSwipeDown()

    SlideUpAnimation {
        name: "AnalysisCRHelpSliderUp"
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space12

        Repeater {
            model: root.panel.entries

            Card {
                id: entry

                required property string name
                required property string figure

                objectName: "helpEntry"
                spacing: Theme.space4

                TitleText {
                    text: entry.name
                }

                BodyText {
                    text: entry.figure
                    color: Theme.textSecondary
                }
            }
        }
    }
}
