pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A row of page buttons, one per number. The marked one is the page shown; a button leads to its page while the
// list has that many pages.
RowLayout {
    id: root

    property var numbers: []
    property int marked: 0
    property int total: 0

    signal pageClicked(int page)

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: Theme.space8
    spacing: Theme.space8

    Repeater {
        model: root.numbers

        Chip {
            required property int modelData

            objectName: "buttonPage"
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            horizontalPadding: 0
            text: modelData
            checked: modelData === root.marked
            enabled: modelData <= root.total
            onClicked: root.pageClicked(modelData)
        }
    }
}
