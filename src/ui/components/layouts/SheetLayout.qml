import QtQuick
import Kemu.Kit
import Kemu.Navigation

// The root of a bottom sheet: the kit's frame with "SlideUp" and "SlideDown". `back` is raised by a flick
// down and by a tap above the sheet.
BottomSheet {
    id: root

    signal back

    onBackdropClicked: back()

    SlideUpAnimation {
        base: root.sheet
        backdrop: root.backdrop
    }

    SlideDownAnimation {
        base: root.sheet
        backdrop: root.backdrop
    }

    SwipeDownHandler {
        parent: root
        anchors.fill: parent
        onSwiped: root.back()
    }
}
