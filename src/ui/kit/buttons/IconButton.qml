import QtQuick
import Kemu.Kit

// `text` is not drawn: it is the name that a screen reader speaks.
TapArea {
    id: root

    property string iconName
    property int iconSize: Theme.iconSize
    property color iconColor: Theme.textPrimary

    radius: height / 2

    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: root.enabled ? root.iconColor : Theme.textDisabled
    }
}
