import QtQuick
import Kemu.Kit

// A header that lies over the top of a list, slides away while the list is dragged up and returns when it
// is dragged down. Give the list a `topMargin` of the header's height.
Item {
    id: root

    default property alias content: header.data
    required property Flickable flickable
    property real headerMoveStrength: 1
    // How far the header has left, from 0 to its height.
    readonly property real offset: -header.y
    readonly property alias headerOpacity: header.opacity

    // Puts the header back at once.
    function reduction() {
        settle.stop();
        header.y = 0;
        header.opacity = 1;
    }

    clip: offset > 0

    Item {
        id: header

        width: root.width
        height: root.height
        visible: opacity > 0
    }

    Connections {
        id: drag

        property real beginY
        property real lastY
        property bool upward

        function onDragStarted() {
            settle.stop();
            beginY = lastY = root.flickable.contentY;
        }

        function onContentYChanged() {
            const y = root.flickable.contentY;
            if (!root.flickable.dragging || y === lastY || root.height <= 0) {
                return;
            }
            upward = y > lastY;
            lastY = y;
            // The whole drag counts again at each step, so the header leaves faster than the finger moves.
            const distance = y - beginY;
            header.opacity = Math.max(0, Math.min(1 - 0.1 * distance / root.height, 1));
            header.y = -Math.max(0, Math.min(root.offset + distance * root.headerMoveStrength, root.height));
        }

        function onDragEnded() {
            settle.restart();
        }

        target: root.flickable
    }

    ParallelAnimation {
        id: settle

        NumberAnimation {
            target: header
            property: "opacity"
            to: drag.upward ? 0 : 1
            duration: Theme.durationLong
        }

        NumberAnimation {
            target: header
            property: "y"
            to: drag.upward ? -root.height : 0
            duration: Theme.durationLong
        }
    }
}
