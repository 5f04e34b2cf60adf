import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Account

// The root of an `AddressPanel`.
ScreenLayout {
    id: root

    required property AddressPanel panel
    readonly property alias introduction: introduction
    readonly property alias field: field

    onBack: panel.Back()

    FormPage {
        Introduction {
            id: introduction
        }

        MailAddressField {
            id: field

            objectName: "inputMailAddress"
            input: root.panel.inputMailAddress
            onAccepted: root.panel.Send()
        }

        actions: PrimaryButton {
            objectName: "buttonSend"
            text: Strings.label.Send
            enabled: root.panel.inputMailAddress.valid
            onClicked: root.panel.Send()
        }
    }
}
