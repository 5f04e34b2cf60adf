import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Account

ScreenLayout {
    id: root

    required property PanelAccount panel
    readonly property bool deleting: panel.deleteStep !== PanelAccount.Hidden

    title: deleting ? Strings.label.DeleteAccount : Strings.label.Account
    swipes: false
    onBack: panel.Back()

    SlideInAnimation {
        name: "SlideInAccount"
    }

    SwipeLeftHandler {
        parent: root
        anchors.fill: parent
        onSwiped: root.panel.OnSwipeLeft()
    }

    ScrollColumn {
        anchors.fill: parent
        visible: !root.deleting
        spacing: Theme.space16

        AddressCard {
            objectName: "txtAddress"
            label: Strings.label.AccountMail
            address: root.panel.address
        }

        RowGroup {
            ListRow {
                objectName: "buttonChangeEmail"
                text: Strings.label.ChangeAddress
                iconName: "alternate_email"
                divider: true
                onClicked: root.panel.ChangeEmailClick()
            }

            ListRow {
                objectName: "buttonChangePwd"
                text: Strings.label.ChangePwd
                iconName: "lock"
                onClicked: root.panel.ChangePwdClick()
            }
        }

        RowGroup {
            ListRow {
                objectName: "buttonSignOut"
                text: Strings.label.SignOut
                iconName: "logout"
                chevron: false
                divider: true
                onClicked: root.panel.SignOutClick()
            }

            ListRow {
                objectName: "buttonDeleteAccount"
                text: Strings.label.DeleteAccount
                textColor: Theme.error
                iconName: "delete"
                iconColor: Theme.error
                chevron: false
                onClicked: root.panel.DeleteUserClick()
            }
        }
    }

    FormPage {
        objectName: "accountDeleteCheck"
        visible: root.panel.deleteStep === PanelAccount.Check

        Introduction {
            iconName: "warning"
            iconColor: Theme.error
            text: Strings.message.DeleteAccountTitle
        }

        AddressCard {
            label: Strings.label.AccountMail
            address: root.panel.address
        }

        RowGroup {
            CheckRow {
                objectName: "buttonAgreed"
                text: Strings.message.ui_DeleteAccountAgreement
                checked: root.panel.agreed
                onToggled: root.panel.ToggleAgreement()
            }
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.Next
            enabled: root.panel.agreed
            onClicked: root.panel.Next()
        }
    }

    FormPage {
        objectName: "accountDeleteConfirm"
        visible: root.panel.deleteStep === PanelAccount.Confirm

        Introduction {
            iconName: "lock"
            iconColor: Theme.error
            text: Strings.message.DeleteAccountPasswordConfirm
        }

        InputFieldWithError {
            objectName: "inputFieldPassword"
            label: Strings.label.Password
            password: true
            text: root.panel.password
            onTextEdited: root.panel.EditPassword(text)
        }

        actions: PrimaryButton {
            objectName: "buttonDelete"
            text: Strings.label.DeleteAccount
            onClicked: root.panel.Delete()
        }
    }
}
