pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

// The round axis of a `VerticalRuler`: a grid line between rounds and each round's number.
Item {
    id: root

    required property VerticalRuler model
    property bool labelsBelow: false

    implicitHeight: Theme.sizeSmall + Theme.space4

    Repeater {
        model: root.model.rulers + 1

        Rectangle {
            required property int index

            x: Math.round(index * (root.width - 1) / root.model.rulers)
            y: root.labelsBelow ? 0 : root.height - height
            width: 1
            height: Theme.space4
            color: Theme.line
        }
    }

    Repeater {
        model: root.model.rulers

        CaptionText {
            required property int index
            readonly property real division: root.width / root.model.rulers

            x: index * division
            width: division
            y: (root.height - height) / 2
            size: Theme.sizeSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            visible: root.model.rulers <= 10 || index % 2 === 1
            text: index + 1
        }
    }
}
