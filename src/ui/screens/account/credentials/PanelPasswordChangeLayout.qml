import Kemu.Kit
import Kemu.Screens.Account

AddressLayout {
    title: Strings.label.ChangePwd
    introduction.iconName: "lock_outline"
    introduction.text: Strings.message.ExplanationChangePwd
}
