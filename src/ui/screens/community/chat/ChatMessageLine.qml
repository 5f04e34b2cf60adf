import QtQuick
import Kemu.Kit

// One line of a chat: a date, or a message in its bubble with the time below, on the right for the player's own.
// Its measures come from the list, which laid the text out once. The list reuses lines for other rows, so every
// position is a binding on the row; no anchor is switched.
Item {
    id: root

    required property real itemHeight
    required property real textWidth
    required property real bubbleWidth
    required property real bubbleHeight
    required property bool isSeparator
    required property bool isMine
    required property string text
    required property string time

    width: ListView.view.width
    height: itemHeight

    CaptionText {
        objectName: "dateSeparator"
        anchors.centerIn: parent
        width: implicitWidth
        visible: root.isSeparator
        text: root.text
        weight: Font.DemiBold
    }

    Rectangle {
        id: bubble

        objectName: root.isMine ? "myMessage" : "theirMessage"
        visible: !root.isSeparator
        x: root.isMine ? root.width - width - Theme.margin : Theme.margin
        width: root.bubbleWidth
        height: root.bubbleHeight
        radius: Theme.radiusCard
        color: root.isMine ? Theme.action : Theme.card

        BodyText {
            anchors.centerIn: parent
            width: root.textWidth
            text: root.text
            color: root.isMine ? Theme.textOnAction : Theme.textPrimary
        }
    }

    CaptionText {
        objectName: "messageTime"
        // Under the bubble's outer edge, and inside the list however narrow the bubble is.
        x: Math.max(0, Math.min(root.isMine ? bubble.x + bubble.width - width : bubble.x, root.width - width))
        y: bubble.y + bubble.height
        width: implicitWidth
        visible: !root.isSeparator
        text: root.time
        size: Theme.sizeSmall
    }
}
