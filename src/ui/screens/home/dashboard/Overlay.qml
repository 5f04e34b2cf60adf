import QtQuick
import Kemu.Kit

// Something that slides in over the home screen. It is created when it is first shown, and then kept.
Loader {
    id: root

    required property bool shown
    // How far it has come in, from 0 to 1.
    property real reveal: shown ? 1 : 0

    anchors.fill: parent
    active: false
    visible: reveal > 0
    onShownChanged: active = true

    Behavior on reveal {
        // Beneath another screen there is nobody to see it go.
        enabled: root.parent.visible

        NumberAnimation {
            duration: Theme.durationLong
            easing.type: Easing.OutCubic
        }
    }

    // What is on its way out takes no second tap.
    MouseArea {
        anchors.fill: parent
        z: 1
        visible: !root.shown
    }
}
