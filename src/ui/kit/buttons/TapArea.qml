import QtQuick
import QtQuick.Templates as T
import Kemu.Kit

// The base of every button, and the way to make any content tappable. `text` is its accessible name.
T.AbstractButton {
    id: root

    property color color: "transparent"
    property real radius: Theme.radiusInput

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Surface {
        control: root
        restColor: root.color
        radius: root.radius
    }
}
