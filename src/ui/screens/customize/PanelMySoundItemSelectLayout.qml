import Kemu.Kit
import Kemu.Screens.Customize

MyItemSelectFrame {
    title: Strings.label.SoundEffects
}
