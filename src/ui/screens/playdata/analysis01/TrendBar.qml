pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Kemu.Screens.PlayData

// A `TrapizoidBarChart` as one polygon per segment, filling from the left along the axis.
Item {
    id: root

    required property TrapizoidBarChart model
    property real fill: 0

    implicitHeight: 16
    // Shapes ignore the clip of a scroll view on the software renderer; drawn through a layer, the bar stays
    // under the top bar on every renderer.
    layer.enabled: true

    function restart() {
        fillAnimation.stop();
        root.fill = 0;
        if (root.model.fillDuration > 0) {
            fillAnimation.duration = root.model.fillDuration;
            fillAnimation.start();
        }
    }

    Connections {
        target: root.model

        function onBindsChanged() {
            root.restart();
        }
    }

    Component.onCompleted: restart()

    NumberAnimation {
        id: fillAnimation

        target: root
        property: "fill"
        from: 0
        to: 1
        easing.type: Easing.OutCirc
    }

    Item {
        width: root.width * root.fill
        height: root.height
        clip: true

        Repeater {
            model: root.model.colors.length

            Shape {
                id: segment

                required property int index
                // The ends may change before the count of segments does.
                readonly property point topEnd: root.model.topEnds[index] ?? Qt.point(0, 0)
                readonly property point bottomEnd: root.model.bottomEnds[index] ?? Qt.point(0, 0)

                width: root.width
                height: root.height

                ShapePath {
                    fillColor: root.model.colors[segment.index] ?? "transparent"
                    strokeColor: "transparent"

                    PathPolyline {
                        path: [Qt.point(segment.topEnd.x * root.width, 0), Qt.point(segment.topEnd.y * root.width, 0),
                            Qt.point(segment.bottomEnd.y * root.width, root.height),
                            Qt.point(segment.bottomEnd.x * root.width, root.height)]
                    }
                }
            }
        }
    }
}
