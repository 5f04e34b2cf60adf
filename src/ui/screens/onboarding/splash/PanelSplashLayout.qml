import QtQuick
import Kemu.Kit
import Kemu.Screens.Onboarding

// The bull lands like a dart, and the logo rings out from it. The first frame is plain rectangles: the picture
// and the fonts are loaded only once something is on screen.
Rectangle {
    id: root

    required property PanelSplash panel
    readonly property int markSize: Theme.avatarSizeLarge

    anchors.fill: parent
    color: Theme.page

    Item {
        id: mark

        x: (root.width - width) / 2
        y: root.height / 2 - height
        width: root.markSize
        height: root.markSize

        Rectangle {
            id: ripple

            anchors.fill: parent
            radius: width / 2
            color: Theme.action
            opacity: 0
        }

        Loader {
            id: logo

            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            active: false
            opacity: 0
            transform: Scale {
                id: growth

                origin.x: logo.width / 2
                origin.y: root.markSize / 2
                yScale: xScale
            }
            sourceComponent: Logo {
                size: root.markSize // qmllint disable unqualified
            }
        }

        Rectangle {
            id: symbol

            objectName: "symbol"
            anchors.centerIn: parent
            width: root.markSize / 5
            height: width
            radius: width / 2
            color: Theme.action
        }
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 3 / 4
        active: root.panel.busy
        sourceComponent: LoadingSpinner {
            objectName: "spinner"
            size: Theme.iconSizeLarge
            color: Theme.textSecondary
        }
    }

    SequentialAnimation {
        running: root.panel.active
        onFinished: root.panel.SplashAnimationEnd()

        NumberAnimation {
            target: symbol
            property: "scale"
            from: 5
            to: 1
            duration: Theme.durationLong
            easing.type: Easing.InCubic
        }

        PropertyAction {
            target: logo
            property: "active"
            value: true
        }

        ParallelAnimation {
            RingOut {
                target: growth
                property: "xScale"
                from: 0.4
                to: 1
                easing.type: Easing.OutBack
            }

            RingOut {
                target: logo
                property: "opacity"
                to: 1
            }

            RingOut {
                target: ripple
                property: "scale"
                from: 0.2
                to: 4
            }

            RingOut {
                target: ripple
                property: "opacity"
                from: 0.4
                to: 0
            }
        }
    }

    component RingOut: NumberAnimation {
        duration: 2 * Theme.durationLong
        easing.type: Easing.OutCubic
    }
}
