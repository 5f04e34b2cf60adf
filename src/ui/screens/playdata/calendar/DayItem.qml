import QtQuick
import Kemu.Kit

// One day of a month: its number, and a mark or the day's rating; today is ringed.
TapArea {
    id: root

    required property var day
    readonly property bool inMonth: day.day > 0

    padding: 0
    radius: Theme.radiusSmall
    enabled: inMonth
    opacity: inMonth ? 1 : 0
    text: inMonth ? String(day.day) : ""

    Rectangle {
        objectName: "todayCircle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space4
        width: Theme.space32
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.action
        border.width: Theme.lineWidth * 2
        visible: root.day.today === true
    }

    BodyText {
        objectName: "txtDay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space4
        width: Theme.space32
        height: Theme.space32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        size: Theme.sizeCaption
        text: root.inMonth ? String(root.day.day) : ""
    }

    Icon {
        objectName: "check"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space4 + Theme.space32
        size: Theme.iconSizeSmall
        visible: root.day.check === true
        name: "check_circle"
        color: root.day.checkColor ?? Theme.textSecondary
    }

    Icon {
        objectName: "cross"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space4 + Theme.space32
        size: Theme.iconSizeSmall
        visible: root.day.cross === true
        name: "cancel"
        color: Theme.textSecondary
    }

    CaptionText {
        objectName: "txtValue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space4 + Theme.space32
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.sizeSmall
        singleLine: true
        visible: text !== ""
        text: root.inMonth ? root.day.value : ""
        color: root.day.valueColor ?? Theme.textSecondary
    }
}
