import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Makes its children squares that together fill the width.
Grid {
    id: root

    readonly property real cellSize: Math.max(0, (width - leftPadding - rightPadding - spacing * (columns - 1)) / columns)

    Layout.fillWidth: true
    Layout.preferredWidth: 0
    columns: 3
    spacing: Theme.space12
    onChildrenChanged: {
        for (const cell of Array.from(children)) {
            cell.width = Qt.binding(() => root.cellSize);
            cell.height = Qt.binding(() => root.cellSize);
        }
    }
}
