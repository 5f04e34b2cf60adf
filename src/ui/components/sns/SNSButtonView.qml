import QtQuick
import Kemu.Components
import Kemu.Kit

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
