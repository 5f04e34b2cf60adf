import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelPlayerName_KemuId_Registration panel

    title: Strings.label.PlayerRegistration
    onBack: panel.Back()

    FormPage {
        StepHeader {
            step: 2
            text: Strings.label.ui_NameYourPlayer
            detail: Strings.message.PlayerCreateExplanation
        }

        InputFieldWithError {
            objectName: "inputName"
            label: Strings.label.ui_NickName
            text: root.panel.nameText
            error: root.panel.hasNameError ? Strings.error.InvalidNickName : ""
            onTextEdited: root.panel.EditName(text)
            onAccepted: inputKemuId.forceActiveFocus()
        }

        ColumnLayout {
            spacing: Theme.space8

            InputFieldWithError {
                id: inputKemuId

                objectName: "inputKemuId"
                label: Strings.label.ui_KemuId
                text: root.panel.kemuIdText
                error: root.panel.hasKemuIdError ? Strings.error.InvalidKemuID : ""
                inputMethodHints: Qt.ImhLatinOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onTextEdited: root.panel.EditKemuId(text)
                onAccepted: root.panel.Next()
            }

            CaptionText {
                visible: !root.panel.hasKemuIdError
                text: Strings.message.ExplanationKemuId
            }
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.Next
            enabled: root.panel.canGoNext
            onClicked: root.panel.Next()
        }
    }
}
