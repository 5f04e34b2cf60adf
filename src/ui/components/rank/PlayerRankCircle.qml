import QtQuick
import Kemu.Components
import Kemu.Kit

ProgressRing {
    id: root

    required property PlayerRankCircleModel circle
    readonly property int fillDuration: 1000
    // How much of the progress has been drawn.
    property real filled: 1

    value: circle.progress * filled
    color: circle.gradient.start
    endColor: circle.gradient.end
    Accessible.role: Accessible.Graphic
    Accessible.name: circle.rankTypeName
    Accessible.description: circle.rankName

    GradientText {
        objectName: "txtRank"
        anchors.fill: parent
        text: root.circle.rankName
        size: root.width > Theme.ringSize ? Theme.sizeHero : Theme.sizeHeading
        gradient: root.circle.gradient
    }

    NumberAnimation {
        id: rankBorderAnimation

        target: root
        property: "filled"
        from: 0
        to: 1
        duration: root.fillDuration
        easing.type: Easing.OutQuint
    }

    Connections {
        function onBound() {
            rankBorderAnimation.restart();
        }

        target: root.circle
    }
}
