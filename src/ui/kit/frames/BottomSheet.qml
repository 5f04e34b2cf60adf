import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A sheet on the bottom edge of a darkened screen. Its children form a column; for a list, give it a
// Layout.preferredHeight and Layout.fillHeight. Transitions animate `backdrop` and `sheet`.
Item {
    id: root

    default property alias content: column.data
    property alias title: heading.text
    property alias spacing: column.spacing
    property real horizontalPadding: Theme.margin
    // How far the sheet has come up, from 0 (out of view) to 1.
    property real reveal: 1
    readonly property alias backdrop: backdrop
    readonly property alias sheet: sheet

    signal backdropClicked

    anchors.fill: parent

    Backdrop {
        id: backdrop

        opacity: root.reveal
        onClicked: root.backdropClicked()
    }

    Rectangle {
        id: sheet

        y: parent.height - height * root.reveal
        width: parent.width
        height: Math.min(column.y + column.implicitHeight + Theme.space24, parent.height - Theme.topBarHeight)
        color: Theme.modal
        radius: Theme.radiusModal
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        // Squares the lower corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        FocusCatcher {
            anchors.fill: parent
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.space8
            width: Theme.space32
            height: Theme.space4
            radius: height / 2
            color: Theme.textDisabled
        }

        ColumnLayout {
            id: column

            x: root.horizontalPadding
            y: Theme.space24
            width: parent.width - 2 * x
            height: parent.height - y - Theme.space24
            spacing: Theme.space12

            TitleText {
                id: heading

                visible: text !== ""
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                bottomPadding: Theme.space4
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
