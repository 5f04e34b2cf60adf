import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Home

ScreenLayout {
    id: root

    required property PanelHelp panel

    title: Strings.label.Help
    onBack: panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        RowGroup {
            PageRow {
                objectName: "Btn_HowToPlay"
                text: Strings.label.Howtoplay
                iconName: "menu_book"
                onClicked: root.panel.OpenPage(root.panel.GetAllGameRulesURL())
            }

            PageRow {
                objectName: "Btn_Faq"
                text: Strings.label.FAQ
                iconName: "help"
                onClicked: root.panel.OpenPage(root.panel.GetFAQURL())
            }

            PageRow {
                objectName: "Btn_Inquiry"
                text: Strings.label.ContactUs
                iconName: "mail"
                onClicked: root.panel.OpenPage(root.panel.GetContactUsURL())
            }

            SendLogButton {}
        }

        RowGroup {
            PageRow {
                objectName: "Btn_Terms"
                text: Strings.label.Termsofuse
                iconName: "description"
                onClicked: root.panel.OpenPage(root.panel.GetTermsOfUseURL())
            }

            PageRow {
                objectName: "Btn_PrivacyPolicy"
                text: Strings.label.PrivacyPolicy
                iconName: "lock"
                onClicked: root.panel.OpenPage(root.panel.GetPrivacyPolisyURL())
            }

            PageRow {
                objectName: "Btn_TransactionsLaw"
                text: Strings.label.TransactionsLaw
                iconName: "receipt_long"
                divider: false
                onClicked: root.panel.OpenPage(root.panel.GetSpecifiedCommercialTransactionLawURL())
            }
        }
    }

    // A row that leaves the app for the browser.
    component PageRow: ListRow {
        chevron: false
        divider: true
        trailing: Icon {
            name: "open_in_new"
            size: Theme.iconSizeSmall
            color: Theme.textSecondary
        }
    }
}
