import QtQuick
import Kemu.Components
import Kemu.Kit

// Slides in from above, stays a while and slides out. Only while it stays does a tap count.
ListRow {
    id: root

    required property playerValue player
    required property int roomId
    property int animationDuration: 500
    property int durationForClose: 3000
    property real basePositionY: -Math.max(100, height)

    signal tapped
    signal gone

    x: Theme.margin
    y: basePositionY
    width: parent.width - 2 * x
    text: player.nickName
    detail: Strings.message.ChatNotification
    textWeight: Font.DemiBold
    singleLine: true
    chevron: false
    tappable: stay.running
    verticalPadding: Theme.space8
    color: Theme.line
    radius: Theme.radiusCard
    // Whoever is typing beneath it goes on typing.
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.AlertMessage
    onClicked: {
        if (tappable) {
            stay.stop();
            slideOut.start();
            tapped();
        }
    }
    Component.onCompleted: slideIn.start()

    leading: PlayerIcon {
        objectName: "icon"
        player: root.player
        size: Theme.touchTarget
    }

    NumberAnimation {
        id: slideIn

        target: root
        property: "y"
        to: Theme.space20
        duration: root.animationDuration
        easing.type: Easing.OutExpo
        onFinished: stay.start()
    }

    Timer {
        id: stay

        interval: root.durationForClose
        onTriggered: slideOut.start()
    }

    NumberAnimation {
        id: slideOut

        target: root
        property: "y"
        to: root.basePositionY
        duration: root.animationDuration
        easing.type: Easing.InBack
        onFinished: root.gone()
    }
}
