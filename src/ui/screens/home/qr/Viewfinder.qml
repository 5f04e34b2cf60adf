pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Screens.Home

// The camera's whole picture, as large as fits above the text, with corners that show where to aim.
Item {
    id: root

    required property DeviceCameraControllerForKB camera
    property alias text: hint.text
    readonly property real shownRatio: camera.isTurned ? 1 / camera.aspectRatio : camera.aspectRatio
    readonly property real hintRoom: hint.height + Theme.space24

    Rectangle {
        id: glass

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.hintRoom / 2
        width: Math.round(Math.min(root.width, (root.height - root.hintRoom) * root.shownRatio))
        height: Math.round(width / root.shownRatio)
        radius: Theme.radiusCard
        color: Theme.card

        Picture {
            objectName: "RImg_Preview"
            anchors.centerIn: parent
            width: root.camera.isTurned ? glass.height : glass.width
            height: root.camera.isTurned ? glass.width : glass.height
            rotation: root.camera.isTurned ? 90 : 0
            radius: glass.radius
            image: root.camera.preview
        }

        Repeater {
            model: 4

            // One corner of a rounded outline, turned about the picture's middle.
            Item {
                id: target

                required property int index

                anchors.centerIn: parent
                width: Math.min(glass.width, glass.height) - 2 * Theme.space20
                height: width
                rotation: index * 90

                Item {
                    width: Theme.space32
                    height: Theme.space32
                    clip: true

                    Rectangle {
                        width: target.width
                        height: target.height
                        radius: Theme.radiusInput
                        color: "transparent"
                        border.width: Theme.space4
                        border.color: Theme.action
                    }
                }
            }
        }
    }

    BodyText {
        id: hint

        anchors.top: glass.bottom
        anchors.topMargin: Theme.space24
        width: root.width
        horizontalAlignment: Text.AlignHCenter
    }
}
