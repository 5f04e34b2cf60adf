import QtQuick
import Kemu.Kit

// The two board sizes. `chosen` reports a tap on the tab that is not selected.
SegmentedTabs {
    id: root

    required property int currentIndex
    readonly property alias tab155: tab155
    readonly property alias tab132: tab132

    signal chosen(int index)

    SegmentedTab {
        id: tab155

        objectName: "tab155"
        text: Strings.label.BoardPlayer155
        checked: root.currentIndex === 0
        onToggled: root.chosen(0)
    }

    SegmentedTab {
        id: tab132

        objectName: "tab132"
        text: Strings.label.BoardPlayer132
        checked: root.currentIndex === 1
        onToggled: root.chosen(1)
    }
}
