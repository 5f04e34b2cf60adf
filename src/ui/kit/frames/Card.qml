import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Its children form a column.
Rectangle {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real horizontalPadding: Theme.space16
    property real verticalPadding: Theme.space16

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    color: Theme.card
    radius: Theme.radiusCard

    ColumnLayout {
        id: column

        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.height - 2 * root.verticalPadding
        spacing: Theme.space12
    }
}
