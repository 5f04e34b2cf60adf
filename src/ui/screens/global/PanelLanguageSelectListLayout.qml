import Kemu.Kit
import Kemu.Screens.Global

SelectListLayout {
    required property PanelLanguageSelectList panel

    title: Strings.label.Language
    controller: panel.scrollController
    slideUpAnimationName: "SlideUpLanguageSelect"
    onBack: panel.Close()
}
