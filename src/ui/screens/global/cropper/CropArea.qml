pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Kemu.Kit
import Kemu.Screens.Global

// The whole picture, dimmed around the selection. A drag moves the selection; its corners, a pinch and the
// wheel resize it.
Item {
    id: root

    required property PanelImageCropper cropper
    readonly property size pixels: Qt.size(cropper.sourceSize.width, cropper.sourceSize.height)
    readonly property real zoom: pixels.width > 0 ? Math.min(width / pixels.width, height / pixels.height) : 0
    readonly property real wheelStep: 1.001
    property int heldGrips: 0

    // Reports where `origin` has been dragged to, in the picture's pixels.
    component Grip: MouseArea {
        required property point origin
        property point offset

        signal dragged(point position)

        function pixelAt(mouse): point {
            const position = mapToItem(root, mouse.x, mouse.y);
            return Qt.point(position.x / root.zoom, position.y / root.zoom);
        }

        onPressedChanged: root.heldGrips += pressed ? 1 : -1
        onPressed: mouse => {
            const pixel = pixelAt(mouse);
            offset = Qt.point(origin.x - pixel.x, origin.y - pixel.y);
        }
        onPositionChanged: mouse => {
            const pixel = pixelAt(mouse);
            dragged(Qt.point(pixel.x + offset.x, pixel.y + offset.y));
        }
    }

    PinchHandler {
        id: pinch

        property real applied: 1

        target: null
        onActiveChanged: applied = 1
        onActiveScaleChanged: {
            if (active) {
                root.cropper.Scale(activeScale / applied);
                applied = activeScale;
            }
        }
    }

    WheelHandler {
        onWheel: event => root.cropper.Scale(Math.pow(root.wheelStep, event.angleDelta.y))
    }

    Picture {
        id: picture

        objectName: "cropPicture"
        anchors.centerIn: parent
        width: root.pixels.width * root.zoom
        height: root.pixels.height * root.zoom
        image: root.cropper.source

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.scrim
                strokeWidth: -1

                PathSvg {
                    readonly property real r: frame.width / 2
                    readonly property string oval: `m0 ${r} a${r} ${r} 0 0 0 ${2 * r} 0 a${r} ${r} 0 0 0 ${-2 * r} 0`
                    readonly property string box: `h${frame.width} v${frame.height} h${-frame.width}`

                    path: `M0 0 H${picture.width} V${picture.height} H0 Z M${frame.x} ${frame.y} ${root.cropper.oval ? oval : box} Z`
                }
            }
        }

        Item {
            id: frame

            readonly property rect area: root.cropper.selection

            x: area.x * root.zoom
            y: area.y * root.zoom
            width: area.width * root.zoom
            height: area.height * root.zoom

            Item {
                objectName: "cropGuides"
                anchors.fill: parent
                visible: root.heldGrips > 0 || pinch.active
                opacity: Theme.pressedOpacity

                // Two upright lines, then two level ones, at the thirds.
                Repeater {
                    model: 4

                    Rectangle {
                        required property int index
                        readonly property bool upright: index < 2
                        readonly property real share: (index % 2 + 1) / 3

                        x: upright ? frame.width * share : 0
                        y: upright ? 0 : frame.height * share
                        width: upright ? Theme.lineWidth : frame.width
                        height: upright ? frame.height : Theme.lineWidth
                        color: Theme.textPrimary
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: root.cropper.oval ? width / 2 : 0
                border.color: Theme.textPrimary
                border.width: Theme.focusWidth
            }

            Grip {
                objectName: "cropSelection"
                anchors.fill: parent
                origin: Qt.point(frame.area.x, frame.area.y)
                cursorShape: Qt.SizeAllCursor
                Accessible.name: Strings.label.ui_CropPicture
                onDragged: position => root.cropper.MoveTo(position)
            }

            Repeater {
                model: [Qt.TopLeftCorner, Qt.TopRightCorner, Qt.BottomLeftCorner, Qt.BottomRightCorner]

                Grip {
                    required property int modelData
                    readonly property bool atLeft: modelData === Qt.TopLeftCorner || modelData === Qt.BottomLeftCorner
                    readonly property bool atTop: modelData === Qt.TopLeftCorner || modelData === Qt.TopRightCorner

                    objectName: "cropCorner"
                    x: (atLeft ? 0 : frame.width) - width / 2
                    y: (atTop ? 0 : frame.height) - height / 2
                    width: Theme.touchTarget
                    height: Theme.touchTarget
                    origin: Qt.point(atLeft ? frame.area.left : frame.area.right,
                                     atTop ? frame.area.top : frame.area.bottom)
                    cursorShape: atLeft === atTop ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
                    onDragged: position => root.cropper.DragCorner(modelData, position)

                    Rectangle {
                        anchors.centerIn: parent
                        width: Theme.space16
                        height: width
                        radius: width / 2
                        color: Theme.textPrimary
                    }
                }
            }
        }
    }
}
