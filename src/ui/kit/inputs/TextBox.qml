import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kemu.Kit

// Input of several lines. It grows with its text from `minimumLines` to `maximumLines`, then scrolls.
FocusScope {
    id: root

    property alias label: caption.text
    property alias text: area.text
    property alias placeholderText: placeholder.text
    property int minimumLines: 4
    property int maximumLines: 8
    readonly property alias baseInput: area

    signal textEdited
    signal editingFinished

    function heightOf(lines: int): real {
        return Math.ceil(lines * metrics.lineSpacing) + area.topPadding + area.bottomPadding;
    }

    Layout.fillWidth: true
    implicitWidth: Theme.tileSize
    implicitHeight: frame.y + Math.max(heightOf(minimumLines), Math.min(area.implicitHeight, heightOf(maximumLines)))

    FontMetrics {
        id: metrics

        font: area.font
    }

    CaptionText {
        id: caption

        width: parent.width
        visible: text !== ""
        Accessible.ignored: true
    }

    FieldBackground {
        id: frame

        y: root.label === "" ? 0 : caption.height + Theme.space8
        width: parent.width
        height: parent.height - y
        focused: area.activeFocus

        Flickable {
            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.TextArea.flickable: T.TextArea {
                id: area

                implicitHeight: contentHeight + topPadding + bottomPadding
                focus: true
                padding: Theme.space16
                topPadding: Theme.space12
                bottomPadding: Theme.space12
                font: Theme.typeface.Font(Theme.sizeBody, Font.Normal)
                color: enabled ? Theme.textPrimary : Theme.textDisabled
                selectionColor: Theme.link
                selectedTextColor: Theme.page
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                hoverEnabled: false
                Accessible.name: root.label !== "" ? root.label : root.placeholderText
                onEditingFinished: root.editingFinished()
                // Setting the text empties the undo history; whatever the player does adds to it.
                onTextChanged: {
                    if (canUndo || canRedo) {
                        root.textEdited();
                    }
                }

                CaptionText {
                    id: placeholder

                    x: area.leftPadding
                    y: area.topPadding
                    width: area.width - area.leftPadding - area.rightPadding
                    visible: area.length === 0 && area.preeditText === ""
                    size: Theme.sizeBody
                    Accessible.ignored: true
                }
            }
        }
    }
}
