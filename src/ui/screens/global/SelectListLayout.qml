import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Global

// A list of choices that slides up over the screen, at its top each time.
ScreenLayout {
    id: root

    required property SelectListPanel panel
    required property string slideUpAnimationName

    closes: true
    backButton.objectName: "buttomClose"
    onBack: panel.Close()
    onVisibleChanged: highlight.reset()

    SlideUpAnimation {
        name: root.slideUpAnimationName
    }

    ScrollWithHeaderHighlightInAnimation {
        id: highlight

        anchors.bottom: parent.top
        width: parent.width
        height: Theme.topBarHeight
        flickable: scroller
    }

    SelectableItemList {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        controller: root.panel.scrollController
    }
}
