import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Home

ScreenLayout {
    id: root

    required property Panel_QRScan panel

    title: Strings.label.ui_ScanQRCode
    backButton.enabled: panel.interactable
    onBack: panel.StopQRCamera()

    SlideInAnimation {
        name: "SlideInQR"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.space24

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Viewfinder {
                anchors.fill: parent
                visible: !root.panel.camera.isMissing
                camera: root.panel.camera
                text: Strings.message.QRcamScreenTitle
            }

            EmptyState {
                objectName: "noCamera"
                anchors.fill: parent
                visible: root.panel.camera.isMissing
                iconName: "no_photography"
                text: Strings.message.ui_NoCamera
                detail: Strings.message.ui_NoCameraDetail
            }
        }

        SecondaryButton {
            objectName: "buttonHelp"
            text: Strings.error.HelpGuestEntry
            iconName: "help_outline"
            enabled: root.panel.interactable
            onClicked: root.panel.OpenHelp()
        }
    }
}
