import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Its children are pages of its own size. A swipe turns one page; the last movement of the drag decides.
Item {
    id: root

    default property alias pages: contentsOwner.data
    readonly property int count: Array.from(contentsOwner.children).filter(page => !(page instanceof Repeater)).length
    readonly property alias focusedIndex: swipe.index
    readonly property alias inTransition: move.running
    // The last movement must be at least this far across and at most that far up or down.
    property real strengthThreshold: 0.5
    property real verticalThreshold: 5
    // A pointer that rested longer than this before it was lifted made no swipe.
    property alias thresholdTime: resting.interval

    Layout.fillWidth: true
    clip: true

    Row {
        id: contentsOwner

        // In pages, so that a change of width keeps the focused page in view.
        property real position: swipe.index

        x: -position * root.width
        height: dots.y - Theme.space12
        onChildrenChanged: {
            for (const page of Array.from(children)) {
                page.width = Qt.binding(() => root.width);
                page.height = Qt.binding(() => contentsOwner.height);
            }
        }

        Behavior on position {
            NumberAnimation {
                id: move

                duration: Theme.durationLong
                easing.type: Easing.OutCubic
            }
        }
    }

    PageDots {
        id: dots

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        count: root.count
        currentIndex: swipe.index
    }

    Timer {
        id: resting

        interval: 3000
    }

    DragHandler {
        id: swipe

        property int index: 0
        property vector2d travelled
        property vector2d lastMovement

        function finish() {
            if (!resting.running) {
                console.info("Drag time is over threshold time.");
                return;
            }
            resting.stop();
            const level = Math.abs(lastMovement.y) <= root.verticalThreshold;
            const strong = Math.abs(lastMovement.x) >= root.strengthThreshold;
            if (level && strong && !move.running) {
                index = Math.max(0, Math.min(index - Math.sign(lastMovement.x), root.count - 1));
            }
        }

        target: null
        onActiveTranslationChanged: {
            if (active) {
                lastMovement = activeTranslation.minus(travelled);
                travelled = activeTranslation;
                resting.restart();
            }
        }
        onActiveChanged: {
            if (active) {
                travelled = Qt.vector2d(0, 0);
            } else {
                finish();
            }
        }
    }
}
