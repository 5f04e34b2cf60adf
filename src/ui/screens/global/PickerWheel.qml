pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit

// A list of texts that comes to rest with one row, `currentIndex`, in its middle.
ListView {
    id: root

    readonly property int itemHeight: 50
    readonly property int visibleRows: 5

    // A tap anywhere on the wheel; it does not turn it.
    signal clicked

    implicitHeight: visibleRows * itemHeight
    clip: true
    activeFocusOnTab: true
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: Theme.durationShort
    preferredHighlightBegin: (implicitHeight - itemHeight) / 2
    preferredHighlightEnd: preferredHighlightBegin + itemHeight
    Accessible.role: Accessible.SpinBox
    Accessible.name: model[currentIndex] ?? ""

    delegate: FittedText {
        required property int index
        required property string modelData
        readonly property int distance: Math.abs(index - root.currentIndex)

        objectName: distance === 0 ? "pickedItem" : "item"
        width: root.width
        height: root.itemHeight
        text: modelData
        // Rows further from the pick are smaller; every row reads, since each can be picked.
        size: distance >= 2 ? Theme.sizeBody : Theme.sizeTitle
        weight: distance === 0 ? Font.DemiBold : Font.Normal
        color: distance === 0 ? Theme.textPrimary : Theme.textSecondary
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
