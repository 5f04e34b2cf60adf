import Kemu.Kit
import Kemu.Screens.Account

AddressLayout {
    title: Strings.label.ChengeEMailTitle
    introduction.iconName: "alternate_email"
    introduction.text: Strings.message.AccountChangeEmail
    field.label: Strings.label.ui_NewEmail
    // The address last used is the one to be replaced.
    field.prefills: false
}
