import QtQuick
import Kemu.Kit
import Kemu.Screens.Records

SNSPopupFrame {
    id: root

    required property SNSURLInputPopup model

    popup: model
    actions: PrimaryButton {
        objectName: "saveButton"
        text: Strings.label.Save
        onClicked: root.model.Save(input.text)
    }

    InputFieldWithError {
        id: input

        objectName: "urlText"
        label: Strings.label.ui_ProfileLink
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        onAccepted: root.model.Save(text)
    }

    Connections {
        function onPrefilled(urlText: string) {
            input.text = urlText;
            input.forceActiveFocus();
        }

        target: root.model
    }
}
