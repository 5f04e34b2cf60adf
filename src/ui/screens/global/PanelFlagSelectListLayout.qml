import Kemu.Kit
import Kemu.Screens.Global

SelectListLayout {
    title: Strings.label.CountryTitle
    slideUpAnimationName: "SlideUpFlagSelect"
}
