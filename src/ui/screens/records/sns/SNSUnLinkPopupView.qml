import QtQuick
import Kemu.Kit
import Kemu.Screens.Records

SNSPopupFrame {
    id: root

    required property SNSUnLinkPopup model

    popup: model
    actions: [
        SecondaryButton {
            objectName: "buttonCancel"
            text: Strings.label.Cancel
            onClicked: root.model.Hide()
        },
        PrimaryButton {
            objectName: "unlinkButton"
            text: Strings.label.UnLink
            onClicked: root.model.UnLink()
        }
    ]

    BodyText {
        horizontalAlignment: Text.AlignHCenter
        text: Strings.message.AreYouSureDeleteSNSLink
    }
}
