pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property Panel01AnalysisSetting panel

    // One group of toggles, of which the one of `chosen` is on.
    component Choice: ColumnLayout {
        id: choice

        property string title
        property string name
        property var labels: []
        property int chosen

        signal choose(int index)

        Layout.fillWidth: true
        spacing: Theme.space8

        SectionHeader {
            text: choice.title
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8

            Repeater {
                model: choice.labels

                Chip {
                    required property int index
                    required property string modelData

                    objectName: choice.name
                    text: modelData
                    checked: index === choice.chosen
                    onClicked: choice.choose(index)
                }
            }
        }
    }

    title: Strings.label.ZeroOneGameAnalysisSettingTitle
    onBack: root.panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space24
        topPadding: Theme.space16

        Choice {
            title: Strings.label.Game
            name: "toggleGame"
            labels: root.panel.gameNames
            chosen: root.panel.game
            onChoose: index => root.panel.ChooseGame(index)
        }

        Choice {
            title: Strings.label.ui_InRule
            name: "toggleIn"
            labels: [Strings.label.ui_OpenIn, Strings.label.DoubleIn, Strings.label.MasterIn]
            chosen: root.panel.inOption
            onChoose: index => root.panel.ChooseIn(index)
        }

        Choice {
            title: Strings.label.ui_OutRule
            name: "toggleOut"
            labels: [Strings.label.ui_OpenOut, Strings.label.DoubleOut, Strings.label.MasterOut]
            chosen: root.panel.outOption
            onChoose: index => root.panel.ChooseOut(index)
        }

        Choice {
            title: Strings.label.BullOption
            name: "toggleBull"
            labels: [Strings.label.ui_FatBull, Strings.label.ui_SeparateBull]
            chosen: root.panel.bullOption
            onChoose: index => root.panel.ChooseBull(index)
        }
    }
}
