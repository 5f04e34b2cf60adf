import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Global

ModalLayout {
    id: root

    required property PanelMessageModal panel

    message: panel.message
    actions: PrimaryButton {
        objectName: "button"
        text: root.panel.buttonLabel
        onClicked: root.panel.Confirm()
    }

    LinkButton {
        objectName: "urlLinkLabel"
        Layout.alignment: Qt.AlignHCenter
        visible: root.panel.hasUrlLink
        text: root.panel.urlLinkLabel
        onClicked: root.panel.FollowLink()
    }
}
