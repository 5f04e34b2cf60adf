import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Global

ModalLayout {
    id: root

    required property PanelSelectMessageModal panel

    // Half the box is too narrow for more.
    readonly property int longestSideBySideLabel: 12

    message: panel.message
    stackActions: Math.max(panel.positiveLabel.length, panel.negativeLabel.length) > longestSideBySideLabel
    actions: [
        SecondaryButton {
            objectName: "negativeButton"
            text: root.panel.negativeLabel
            onClicked: root.panel.ChooseNegative()
        },
        PrimaryButton {
            objectName: "positiveButton"
            text: root.panel.positiveLabel
            onClicked: root.panel.ChoosePositive()
        }
    ]
}
