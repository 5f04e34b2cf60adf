import QtQuick
import Kemu.Kit

// Turns and pulses exactly while it is visible.
Item {
    id: root

    property int size: Theme.touchTarget
    property alias color: ring.color
    readonly property alias fillAmount: ring.value
    readonly property real restFill: 0.8
    readonly property int period: 1200

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: Strings.label.ui_Loading

    ProgressRing {
        id: ring

        anchors.centerIn: parent
        width: root.size
        height: root.size
        value: root.restFill
        color: Theme.textPrimary
        trackOpacity: 0
    }

    // 380 degrees a period; after 18 periods that is a whole number of turns and the loop is seamless.
    NumberAnimation {
        target: ring
        property: "rotation"
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 18 * 380
        duration: 18 * root.period
    }

    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite
        onStopped: ring.value = root.restFill

        Pulse {
            target: ring
            to: 0.1
            duration: root.period
        }

        Pulse {
            target: ring
            to: root.restFill
            duration: root.period
        }
    }

    component Pulse: NumberAnimation {
        property: "value"
        easing.type: Easing.InOutSine
    }
}
