import Kemu.Kit

// The two board sizes. `chosen` reports a tap on the tab that is not selected.
SegmentedTabs {
    id: root

    required property int currentIndex

    signal chosen(int index)

    SegmentedTab {
        objectName: "tab155"
        text: Strings.label.BoardPlayer155
        checked: root.currentIndex === 0
        onToggled: root.chosen(0)
    }

    SegmentedTab {
        objectName: "tab132"
        text: Strings.label.BoardPlayer132
        checked: root.currentIndex === 1
        onToggled: root.chosen(1)
    }
}
