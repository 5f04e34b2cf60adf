import Kemu.Kit
import Kemu.Screens.Customize

ItemShopFrame {
    title: Strings.label.HitEffects
}
