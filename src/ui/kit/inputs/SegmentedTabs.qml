import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A row of SegmentedTab children of equal width.
Rectangle {
    default property alias tabs: row.data

    Layout.fillWidth: true
    // A label of two lines makes the row taller, all its tabs alike.
    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight)
    color: Theme.fillDisabled
    radius: Theme.radiusInput
    Accessible.role: Accessible.PageTabList

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.space4
        anchors.rightMargin: Theme.space4
        spacing: 0
    }
}
