pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Global

SheetLayout {
    id: root

    required property PanelWheelPicker panel
    readonly property real animationDurationSec: 0.5

    function pick() {
        const indexes = [];
        for (let index = 0; index < wheels.count; ++index) {
            indexes.push((wheels.itemAt(index) as PickerWheel).currentIndex);
        }
        panel.Pick(indexes);
    }

    onBack: pick()

    SlideUpAnimation {
        name: "ShowPicker"
        base: root.sheet
        backdrop: root.backdrop
        animationDurationSec: root.animationDurationSec
    }

    SlideDownAnimation {
        name: "HidePicker"
        base: root.sheet
        backdrop: root.backdrop
        animationDurationSec: root.animationDurationSec
        easing.type: Easing.OutSine
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.touchTarget
            radius: Theme.radiusInput
            color: Theme.fill

            TitleText {
                anchors.centerIn: parent
                text: root.panel.separator
            }
        }

        Row {
            id: row

            width: parent.width

            Repeater {
                id: wheels

                model: root.panel.wheels.length

                PickerWheel {
                    required property int index

                    objectName: "scroller"
                    width: row.width / Math.max(wheels.count, 1)
                    model: root.panel.wheels[index] ?? []
                    onClicked: root.pick()
                }
            }
        }
    }

    PrimaryButton {
        objectName: "buttonPick"
        text: Strings.label.OK
        onClicked: root.pick()
    }
}
