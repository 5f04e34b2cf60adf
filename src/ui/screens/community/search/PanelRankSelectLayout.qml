pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Community

SheetLayout {
    id: root

    required property PanelRankSelect panel

    title: Strings.label.RankList
    onBack: panel.Back()

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.space8
        rowSpacing: Theme.space8

        Repeater {
            model: root.panel.rankButtonCount

            RankItemButton {
                required property int index

                objectName: "rankButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.columnSpan: index === 0 ? 2 : 1
                model: root.panel.RankButton(index)
            }
        }
    }
}
