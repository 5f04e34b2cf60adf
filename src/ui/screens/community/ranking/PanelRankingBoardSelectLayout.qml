import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Community

SheetLayout {
    id: root

    required property PanelRankingBoardSelect panel

    title: Strings.label.ui_BoardFilter
    onBack: panel.Back()

    ListRow {
        objectName: "boardAll"
        text: Strings.label.AllPlayer
        onClicked: root.panel.Choose(0)
    }

    ListRow {
        objectName: "board155"
        text: Strings.label.BoardPlayer155
        onClicked: root.panel.Choose(1)
    }

    ListRow {
        objectName: "board132"
        text: Strings.label.BoardPlayer132
        onClicked: root.panel.Choose(2)
    }
}
