import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// The logo at the head of a form. On a short page it gives its room to the fields.
Logo {
    required property real pageHeight
    readonly property bool roomy: pageHeight >= 760

    Layout.topMargin: roomy ? 2 * Theme.space48 : Theme.space16
    Layout.bottomMargin: roomy ? Theme.space32 : 0
    size: roomy ? Theme.avatarSizeLarge : Theme.avatarSizeMedium
    spacing: roomy ? Theme.space20 : Theme.space8
}
