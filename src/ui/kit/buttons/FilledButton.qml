import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// What the primary and the secondary button share. A long label wraps and the button grows.
TapArea {
    id: root

    property string iconName
    // A smaller button that keeps to the width of its label.
    property bool compact: false
    property color textColor: enabled ? Theme.textPrimary : Theme.textDisabled

    Layout.fillWidth: !compact
    implicitHeight: Math.max(compact ? Theme.touchTarget : Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.space16
    verticalPadding: Theme.space8
    radius: compact ? Theme.radiusInput : Theme.radiusButton

    contentItem: BodyText {
        leftPadding: root.iconName === "" ? 0 : Theme.iconSizeSmall + Theme.space8
        text: root.text
        color: root.textColor
        weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true

        Icon {
            readonly property Text label: parent as Text

            x: Math.round((label.width - label.leftPadding - label.contentWidth) / 2)
            height: label.height
            name: root.iconName
            size: Theme.iconSizeSmall
            color: root.textColor
        }
    }
}
