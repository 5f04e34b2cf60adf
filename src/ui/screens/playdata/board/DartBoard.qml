pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Kemu.Kit
import Kemu.Screens.PlayData

// A dartboard whose 82 segments take the colours of `board`, over a plain drawing of the board, with the
// numbers around it. The two looks have the ring proportions of the two board sizes.
Item {
    id: root

    enum Look {
        Inch155,
        Inch132
    }

    required property Board board
    property int look: DartBoard.Inch155

    // The numbers as they lie around the board, clockwise from the top.
    readonly property var numbers: [20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5]
    // Radii as fractions of the outer edge of the double ring: inner bull, outer bull, treble from and to,
    // double from. The 13.2-inch board has a wider treble ring set further out, and a smaller bull.
    readonly property var radii: root.look === DartBoard.Inch132 ? [0.05, 0.125, 0.55, 0.65, 0.89]
                                                                 : [0.06, 0.15, 0.5, 0.58, 0.88]
    readonly property real centre: Math.min(width, height) / 2
    readonly property real boardRadius: root.centre * 0.84
    readonly property color darkSegment: Theme.palette.BoardDarkSegmentColor
    readonly property color lightSegment: Theme.palette.BoardLightSegmentColor

    implicitWidth: 280
    implicitHeight: 280

    Accessible.role: Accessible.Graphic

    function point(fraction, degrees) {
        const radians = degrees * Math.PI / 180;
        const r = fraction * root.boardRadius;
        return (root.centre + r * Math.sin(radians)).toFixed(2) + "," + (root.centre - r * Math.cos(radians)).toFixed(2);
    }

    // The ring between two radii from one angle to another, clockwise from the top.
    function sector(inner, outer, from, to) {
        const ro = (outer * root.boardRadius).toFixed(2);
        const ri = (inner * root.boardRadius).toFixed(2);
        return "M " + root.point(outer, from) + " A " + ro + " " + ro + " 0 0 1 " + root.point(outer, to)
            + " L " + root.point(inner, to) + " A " + ri + " " + ri + " 0 0 0 " + root.point(inner, from) + " Z";
    }

    function circle(fraction) {
        const r = (fraction * root.boardRadius).toFixed(2);
        return "M " + root.point(fraction, 0) + " A " + r + " " + r + " 0 1 1 " + root.point(fraction, 180)
            + " A " + r + " " + r + " 0 1 1 " + root.point(fraction, 0) + " Z";
    }

    // Where a number's ring lies, in the order of the board's colours: treble, double, inner and outer single.
    function ringPath(number, ring) {
        const position = root.numbers.indexOf(number);
        const from = position * 18 - 9;
        const to = from + 18;
        const r = root.radii;
        switch (ring) {
        case Board.Triple:
            return root.sector(r[2], r[3], from, to);
        case Board.Double:
            return root.sector(r[4], 1, from, to);
        case Board.SingleIn:
            return root.sector(r[1], r[2], from, to);
        default:
            return root.sector(r[3], r[4], from, to);
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.centre * 2
        height: width
        radius: width / 2
        color: Theme.card
    }

    Repeater {
        model: 82

        Shape {
            id: segment

            required property int index
            readonly property bool isBull: index >= 80
            readonly property int number: Math.floor(index / 4) + 1
            readonly property int ring: index % 4
            // Alternate numbers and their rings change shade, as on a real board.
            readonly property bool isLight: isBull ? index === 80 : (root.numbers.indexOf(number) % 2 === 0) === (ring === Board.SingleIn || ring === Board.SingleOut)
            readonly property string outline: index === 81 ? root.circle(root.radii[0])
                                            : index === 80 ? root.circle(root.radii[1]) + " " + root.circle(root.radii[0])
                                                           : root.ringPath(number, ring)

            anchors.fill: parent

            ShapePath {
                fillColor: segment.isLight ? root.lightSegment : root.darkSegment
                fillRule: ShapePath.OddEvenFill
                strokeColor: Theme.line
                strokeWidth: 1

                PathSvg {
                    path: segment.outline
                }
            }

            ShapePath {
                fillColor: root.board.colors[segment.index]
                fillRule: ShapePath.OddEvenFill
                strokeColor: "transparent"

                PathSvg {
                    path: segment.outline
                }
            }
        }
    }

    Repeater {
        model: root.numbers

        CaptionText {
            required property int index
            required property int modelData
            readonly property real radians: index * 18 * Math.PI / 180
            readonly property real distance: (root.boardRadius + root.centre) / 2

            x: root.centre + distance * Math.sin(radians) - width / 2
            y: root.centre - distance * Math.cos(radians) - height / 2
            text: modelData
            size: Math.max(Theme.sizeFittedMinimum, Math.round(root.centre * 0.09))
            weight: Font.DemiBold
            wrapMode: Text.NoWrap
        }
    }
}
