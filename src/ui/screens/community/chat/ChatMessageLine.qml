import QtQuick
import Kemu.Kit

// One line of a chat: a date, or a message in its bubble with the time below, on the right for the player's own.
// Its measures come from the list, which laid the text out once.
Item {
    id: root

    required property real itemHeight
    required property real textWidth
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
        width: root.textWidth + 2 * Theme.space12
        height: root.itemHeight - Theme.space16 - Theme.space8 + 1
        radius: Theme.radiusCard
        color: root.isMine ? Theme.action : Theme.card

        BodyText {
            x: Theme.space12
            width: root.textWidth + 1
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.isMine ? Theme.textOnAction : Theme.textPrimary
        }
    }

    CaptionText {
        anchors.top: bubble.bottom
        anchors.right: root.isMine ? bubble.right : undefined
        anchors.left: root.isMine ? undefined : bubble.left
        width: implicitWidth
        visible: !root.isSeparator
        text: root.time
        size: Theme.sizeSmall
    }
}
