import QtQuick
import Kemu.Kit

// A highlight behind a header that fades in or out after each drag of a list, by the drag's direction.
Rectangle {
    id: root

    property Flickable flickable
    // True: shown after scrolling onward. False: shown only after scrolling back to the start.
    property bool isScrollDownShowHighLight: true

    // Scrolls to the top and hides the highlight at once.
    function reset() {
        fade.stop();
        opacity = 0;
        if (flickable) {
            flickable.cancelFlick();
            flickable.contentY = flickable.originY - flickable.topMargin;
        }
    }

    color: Theme.palette.HeaderHighlightColor
    opacity: 0

    Connections {
        property real begin

        function scrolled(): real {
            return root.flickable.contentY - root.flickable.originY + root.flickable.topMargin;
        }

        function onDragStarted() {
            begin = scrolled();
        }

        function onDragEnded() {
            const end = scrolled();
            const onward = end > begin;
            const shown = root.isScrollDownShowHighLight ? end > 0.1 && onward : end < 0.9 && !onward;
            fade.to = shown ? 1 : 0;
            fade.restart();
        }

        target: root.flickable
    }

    NumberAnimation {
        id: fade

        target: root
        property: "opacity"
        duration: Theme.durationLong
    }
}
