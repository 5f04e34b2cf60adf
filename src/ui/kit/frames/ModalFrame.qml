import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A box in the middle of a darkened screen: title, message, children, then `actions` side by side in
// equal widths. Content that is too long scrolls. Transitions animate `backdrop` and `box`.
Item {
    id: root

    default property alias content: scroll.content
    property alias title: heading.text
    property alias message: body.text
    property alias actions: actionGrid.data
    // One button a line.
    property bool stackActions: false
    readonly property alias backdrop: backdrop
    readonly property alias box: box

    signal backdropClicked

    anchors.fill: parent

    Backdrop {
        id: backdrop

        onClicked: root.backdropClicked()
    }

    Rectangle {
        id: box

        readonly property real footerHeight: actionGrid.height > 0 ? actionGrid.height + Theme.space16 : 0

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.space24, Theme.modalMaximumWidth)
        height: Math.min(scroll.implicitHeight + footerHeight, parent.height - 2 * Theme.space24)
        color: Theme.modal
        radius: Theme.radiusModal
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title !== "" ? root.title : root.message

        FocusCatcher {
            anchors.fill: parent
        }

        ScrollColumn {
            id: scroll

            width: parent.width
            height: parent.height - box.footerHeight
            topPadding: Theme.space32
            bottomPadding: Theme.space24

            TitleText {
                id: heading

                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
            }

            BodyText {
                id: body

                // A short question without a title is the heading itself.
                readonly property bool leads: root.title === "" && text.length < 60

                objectName: "messageText"
                visible: text !== ""
                size: leads ? Theme.sizeTitle : Theme.sizeBody
                weight: leads ? Font.DemiBold : Font.Normal
                lineHeight: Theme.paragraphLineHeight
                horizontalAlignment: Text.AlignHCenter
            }
        }

        GridLayout {
            id: actionGrid

            x: Theme.space16
            y: scroll.height
            width: parent.width - 2 * x
            columns: root.stackActions ? 1 : -1
            columnSpacing: Theme.space12
            rowSpacing: Theme.space8
            onChildrenChanged: {
                for (const button of Array.from(children)) {
                    button.Layout.preferredWidth = 1;
                    button.Layout.fillHeight = true;
                }
            }
        }
    }
}
