import QtQuick
import Kemu.Components
import Kemu.Kit

InputFieldWithError {
    required property MailAddressInput input
    // Whether an empty field starts with the address last used on this device.
    property bool prefills: true

    label: Strings.label.Email
    text: input.text
    error: input.error
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    onTextEdited: input.Edit(text)
    onEditingFinished: input.EndEdit()
    onVisibleChanged: {
        if (visible && prefills && input.Prefill()) {
            forceActiveFocus();
        }
    }
}
