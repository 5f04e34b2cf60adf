import QtQuick
import QtQuick.Templates as T
import Kemu.Kit

// A list that has cells only for the rows in view and reuses them: a cell must bind all that it shows.
ListView {
    // How far the content has moved: negative while it is pulled past its start.
    readonly property real scrolled: contentY - originY

    clip: true
    reuseItems: true
    T.ScrollIndicator.vertical: ScrollHint {}
}
