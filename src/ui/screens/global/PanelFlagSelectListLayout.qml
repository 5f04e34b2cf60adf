import Kemu.Kit
import Kemu.Screens.Global

SelectListLayout {
    required property PanelFlagSelectList panel

    title: Strings.label.CountryTitle
    controller: panel.scrollController
    slideUpAnimationName: "SlideUpFlagSelect"
    onBack: panel.Close()
}
