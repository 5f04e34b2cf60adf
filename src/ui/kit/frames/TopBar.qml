import QtQuick
import QtQuick.Layouts
import Kemu.Kit

Item {
    id: root

    property alias title: heading.text
    property alias actions: actionRow.data
    readonly property alias backButton: back

    signal back

    Layout.fillWidth: true
    implicitHeight: Theme.topBarHeight

    IconButton {
        id: back

        objectName: "buttonBack"
        x: Theme.space4
        anchors.verticalCenter: parent.verticalCenter
        text: Strings.label.ui_Back
        iconName: "arrow_back"
        onClicked: root.back()
    }

    FittedText {
        id: heading

        // The room that the two sides leave.
        readonly property real start: back.visible ? back.x + back.width + Theme.space8 : Theme.margin
        readonly property real end: actionRow.implicitWidth > 0 ? actionRow.x - Theme.space8 : root.width - Theme.margin
        readonly property real room: Math.max(0, end - start)

        objectName: "txtTitle"
        visible: text !== ""
        // In the middle of the bar where it fits there, else moved towards the narrower side; only a title wider
        // than the whole room shrinks.
        width: Math.min(Math.ceil(natural.implicitWidth), room)
        x: Math.max(start, Math.min((root.width - width) / 2, end - width))
        height: Theme.touchTarget
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.sizeTitle
        weight: Font.DemiBold
        Accessible.role: Accessible.Heading

        // The title on one line at its full size. Not the heading's own implicit width: the heading fits its size
        // to its width, and so that would follow the width that it sets.
        Text {
            id: natural

            visible: false
            font: heading.font
            text: heading.text
            textFormat: heading.textFormat
        }
    }

    RowLayout {
        id: actionRow

        // The last action shown. An icon's glyph lies inside its button as the back arrow's does, while a text
        // reaches its button's edges: it ends on the side margin, where the page's content ends.
        readonly property Item last: {
            let shown = null;
            for (let i = 0; i < children.length; ++i) {
                if (children[i].visible) {
                    shown = children[i];
                }
            }
            return shown;
        }
        readonly property LinkButton link: last as LinkButton

        anchors.right: parent.right
        anchors.rightMargin: link ? Theme.margin - (link.width - link.implicitContentWidth) / 2 : Theme.space4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
    }
}
