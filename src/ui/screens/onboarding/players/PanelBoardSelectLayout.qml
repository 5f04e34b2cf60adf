import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelBoardSelect panel

    component Board: Picture {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.durationShort
            }
        }
    }

    title: Strings.label.PlayerRegistration
    hasBack: panel.isShowBack
    onBack: panel.Back()

    FormPage {
        fillHeight: true

        StepHeader {
            step: 1
            text: Strings.label.ui_BoardSize
            detail: Strings.message.ChoiceBoard
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Theme.tileSize

            Board {
                objectName: "imgSize155"
                source: Theme.PictureUrl("board-155")
                opacity: root.panel.is155 ? 1 : 0
            }

            Board {
                objectName: "imgSize132"
                source: Theme.PictureUrl("board-132")
                opacity: root.panel.is132 ? 1 : 0
            }
        }

        RowGroup {
            RadioRow {
                objectName: "button155Click"
                text: Strings.label.ui_Board155
                divider: true
                enabled: root.panel.isCreate155Player
                checked: root.panel.is155
                onClicked: root.panel.Select155()
            }

            RadioRow {
                objectName: "button132Click"
                text: Strings.label.ui_Board132
                enabled: root.panel.isCreate132Player
                checked: root.panel.is132
                onClicked: root.panel.Select132()
            }
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.Next
            onClicked: root.panel.Go2NextStep()
        }
    }
}
