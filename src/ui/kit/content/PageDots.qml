pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

Row {
    id: root

    property int count: 0
    property int currentIndex: 0

    Layout.alignment: Qt.AlignHCenter
    spacing: Theme.space8
    Accessible.role: Accessible.Indicator
    Accessible.name: `${currentIndex + 1} / ${count}`

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: Theme.space8
            height: width
            radius: width / 2
            color: index === root.currentIndex ? Theme.textPrimary : Theme.textDisabled

            Behavior on color {
                ColorAnimation {
                    duration: Theme.durationLong
                }
            }
        }
    }
}
