import QtQuick
import QtQuick.Templates as T
import Kemu.Kit

// A list that has cells only for the rows in view and reuses them: a cell must bind all that it shows.
ListView {
    id: root

    // How far the content has moved: negative while it is pulled past its start.
    readonly property real scrolled: contentY - originY

    clip: true
    reuseItems: true
    T.ScrollIndicator.vertical: ScrollHint {}

    // The list takes the presses that its rows leave, so the page's own catcher beneath never sees them: a tap
    // beside the rows ends the editing of a field, as it does anywhere else on the page.
    FocusCatcher {
        parent: root.contentItem
        z: -1
        y: root.originY
        width: root.width
        height: Math.max(root.height, root.contentHeight)
    }
}
