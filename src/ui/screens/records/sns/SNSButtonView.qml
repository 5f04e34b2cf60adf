import QtQuick
import Kemu.Kit
import Kemu.Screens.Records

TapArea {
    id: root

    required property SNSButton model

    text: model.serviceName
    radius: height / 2
    Accessible.checked: model.hasConnectionToService
    onClicked: model.Click()

    contentItem: SNSIcon {
        monogram: root.model.monogram
        lit: root.model.hasConnectionToService
        opacity: root.down ? Theme.pressedOpacity : 1
    }
}
