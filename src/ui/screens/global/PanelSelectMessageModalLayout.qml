import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Global

ModalLayout {
    id: root

    required property PanelSelectMessageModal panel

    message: panel.message
    stackActions: 2 * (Math.max(negative.implicitWidth, positive.implicitWidth) + Theme.space16) + Theme.space12 > box.width
    actions: [
        SecondaryButton {
            id: negative

            objectName: "negativeButton"
            text: root.panel.negativeLabel
            onClicked: root.panel.ChooseNegative()
        },
        PrimaryButton {
            id: positive

            objectName: "positiveButton"
            text: root.panel.positiveLabel
            onClicked: root.panel.ChoosePositive()
        }
    ]
}
