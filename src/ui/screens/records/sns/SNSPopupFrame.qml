import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

// What the two popups share. To cover the top bar too, give it the screen's root as its `parent`.
ModalLayout {
    id: root

    required property SNSPopup popup

    visible: popup.shown
    onBackdropClicked: popup.Hide()
    // Left with its screen, it must not be waiting there at the next visit.
    onVisibleChanged: {
        // The popup is gone before its view while the screen is released.
        if (!visible && popup) {
            popup.Hide();
        }
    }
    Component.onCompleted: popup.Attach(opening, closing)

    SNSIcon {
        objectName: "snsIcon"
        Layout.alignment: Qt.AlignHCenter
        visible: monogram !== ""
        monogram: root.popup.monogram
    }

    TitleText {
        horizontalAlignment: Text.AlignHCenter
        text: root.popup.serviceName
    }
}
