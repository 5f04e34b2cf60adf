import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Customize

ScreenLayout {
    id: root

    required property PanelCustomizeMenu panel

    title: Strings.label.Customize
    onBack: root.panel.Back()
    actions: IconButton {
        objectName: "helpButton"
        iconName: "help_outline"
        text: Strings.label.Help
        onClicked: root.panel.OpenHelp()
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space12

        CategoryMenu {
            backgroundText: Strings.label.Background
            awardText: Strings.label.AwardAnimation
            soundText: Strings.label.SoundEffects
            hitEffectText: Strings.label.HitEffects
            onBackground: root.panel.ToMyBackgroundCustomize()
            onAward: root.panel.ToMyAwardCustomize()
            onSound: root.panel.ToSoundCustomize()
            onHitEffect: root.panel.ToHitEffectCustomize()
        }
    }
}
