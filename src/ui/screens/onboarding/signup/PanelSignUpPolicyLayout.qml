import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelSignUpPolicy panel

    title: Strings.label.SignUp
    onBack: panel.Back()

    FormPage {
        StepHeader {
            step: 1
            text: Strings.label.Termsofuse
            detail: Strings.message.TermsandPrivacy
        }

        RowGroup {
            ListRow {
                objectName: "buttonTermsOfUse"
                text: Strings.label.Termsofuse
                textColor: Theme.link
                iconName: "description"
                chevron: false
                divider: true
                Accessible.role: Accessible.Link
                onClicked: root.panel.OpenTermsOfUse()

                trailing: Icon {
                    name: "open_in_new"
                    size: Theme.iconSizeSmall
                    color: Theme.textSecondary
                }
            }

            CheckRow {
                objectName: "tglCheck"
                verticalPadding: Theme.space12
                text: Strings.message.TermsandPrivacyCheck
                checked: root.panel.agreed
                onToggled: root.panel.Agree(checked)
            }
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            visible: root.panel.agreed
            text: Strings.label.Next
            onClicked: root.panel.Next()
        }
    }
}
