import QtQuick
import Kemu.Kit

// One line of a chat: a date, or a message in its bubble with the time below, on the right for the player's own.
// A long message goes on over several lines, each with a piece of the bubble: the first piece has its top
// corners, the last its bottom ones and the time. Its measures come from the list, which laid the text out
// once. The list reuses lines for other rows, so every position is a binding on the row; no anchor is switched.
Item {
    id: root

    required property real itemHeight
    required property real textWidth
    required property real bubbleWidth
    required property real bubbleHeight
    required property real textY
    required property bool opensBubble
    required property bool closesBubble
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

    // Its piece of the bubble; the corners of a side where the bubble goes on lie outside, cut off.
    Item {
        id: bubble

        objectName: root.isMine ? "myMessage" : "theirMessage"
        visible: !root.isSeparator
        x: root.isMine ? root.width - width - Theme.margin : Theme.margin
        width: root.bubbleWidth
        height: root.bubbleHeight
        clip: !root.opensBubble || !root.closesBubble

        Rectangle {
            y: root.opensBubble ? 0 : -radius
            width: parent.width
            height: parent.height + (root.opensBubble ? 0 : radius) + (root.closesBubble ? 0 : radius)
            radius: Theme.radiusCard
            color: root.isMine ? Theme.action : Theme.card
        }

        BodyText {
            objectName: "messageText"
            // On whole points, as centring anchors would place it.
            x: Math.round((parent.width - width) / 2)
            y: Math.round(root.textY)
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
        visible: !root.isSeparator && root.closesBubble
        text: root.time
        size: Theme.sizeSmall
    }
}
