import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A scrolling column above buttons that stay at the bottom.
Item {
    id: root

    default property alias content: scroll.content
    property alias actions: actionColumn.data
    property alias spacing: scroll.spacing
    property alias fillHeight: scroll.fillHeight
    readonly property alias flickable: scroll

    anchors.fill: parent

    ScrollColumn {
        id: scroll

        width: parent.width
        height: actionColumn.height > 0 ? actionColumn.y - Theme.space12 : parent.height
        spacing: Theme.space20
    }

    Divider {
        anchors.top: scroll.bottom
        width: parent.width
        visible: !scroll.atYEnd
    }

    ColumnLayout {
        id: actionColumn

        x: Theme.margin
        y: parent.height - height - Theme.space24
        width: parent.width - 2 * Theme.margin
        spacing: Theme.space12
    }
}
