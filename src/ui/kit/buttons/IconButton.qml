import QtQuick
import Kemu.Kit

// `text` is not drawn: it is the name that a screen reader speaks.
TapArea {
    id: root

    property alias iconName: glyph.name
    property alias iconSize: glyph.size
    property color iconColor: Theme.textPrimary

    radius: height / 2

    contentItem: Icon {
        id: glyph

        color: root.enabled ? root.iconColor : Theme.textDisabled
    }
}
