import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Global

ScreenLayout {
    id: root

    required property PanelImageCropper panel

    title: Strings.label.ui_CropPicture
    closes: true
    swipes: false
    backButton.objectName: "buttonCancel"
    onBack: panel.Cancel()

    CropArea {
        anchors.fill: parent
        anchors.margins: Theme.space24
        anchors.bottomMargin: parent.height - hint.y + Theme.space24
        cropper: root.panel
    }

    CaptionText {
        id: hint

        anchors.bottom: confirm.top
        anchors.bottomMargin: Theme.space16
        x: confirm.x
        width: confirm.width
        horizontalAlignment: Text.AlignHCenter
        text: Strings.message.ui_CropHint
    }

    PrimaryButton {
        id: confirm

        objectName: "buttonCrop"
        x: Theme.margin
        y: parent.height - height - Theme.space24
        width: parent.width - 2 * Theme.margin
        text: Strings.label.OK
        onClicked: root.panel.Confirm()
    }
}
