import QtQuick
import Kemu.Kit
import Kemu.Navigation

// The root of a full screen: the kit's frame with the slides under their usual names. `back` is raised by
// the top bar's button and by the gesture, which is a flick down for a screen that `closes` and a flick to
// the right for any other.
ScreenFrame {
    id: root

    property bool swipes: hasBack

    SlideInAnimation {}

    SlideOutAnimation {}

    SlideOutWithSceneBackgroundAnimation {}

    SlideUpAnimation {}

    SlideDownAnimation {}

    SwipeLeftHandler {
        parent: root
        anchors.fill: parent
        visible: root.swipes && !root.closes
        onSwiped: root.back()
    }

    SwipeDownHandler {
        parent: root
        anchors.fill: parent
        visible: root.swipes && root.closes
        onSwiped: root.back()
    }
}
