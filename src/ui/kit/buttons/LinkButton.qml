import QtQuick
import QtQuick.Layouts
import Kemu.Kit

TapArea {
    id: root

    property int horizontalAlignment: Text.AlignHCenter

    // As wide as its text at most, so that Layout.alignment places it, yet narrower where it must wrap.
    Layout.fillWidth: true
    Layout.maximumWidth: Math.ceil(implicitWidth)
    Accessible.role: Accessible.Link

    background: null
    contentItem: BodyText {
        text: root.text
        color: root.enabled ? Theme.link : Theme.textDisabled
        opacity: root.down ? Theme.pressedOpacity : 1
        font: Theme.typeface.Font(size, weight, root.visualFocus)
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
