import QtQuick
import Kemu.Kit

// One game of the activity chart: a bar up from the baseline or down from it, and its number below. The
// whole column takes the tap, so that a short bar is as easy to hit as a long one.
TapArea {
    id: root

    required property int barId
    required property string label
    required property real barHeight
    required property bool isUp
    required property color color
    // The full length of a bar on either side of the baseline.
    required property real maxHeight

    implicitWidth: Theme.touchTarget * 0.75
    implicitHeight: 2 * maxHeight + labelText.implicitHeight + Theme.space4
    padding: 0
    radius: Theme.radiusSmall
    text: label

    Rectangle {
        objectName: root.isUp ? "Upper" : "Bottom"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.isUp ? root.maxHeight - height : root.maxHeight
        width: Theme.space12
        height: root.barHeight
        radius: Theme.radiusSmall / 2
        color: root.color
    }

    CaptionText {
        id: labelText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * root.maxHeight + Theme.space4
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.sizeSmall
        text: root.label
    }
}
