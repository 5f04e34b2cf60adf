import QtQuick
import Kemu.Components
import Kemu.Kit

InputFieldWithError {
    required property MailAddressInput input

    label: Strings.label.Email
    text: input.text
    error: input.error
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    onTextEdited: input.Edit(text)
    onEditingFinished: input.EndEdit()
    onVisibleChanged: {
        if (visible && input.Prefill()) {
            forceActiveFocus();
        }
    }
}
