import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Customize

ScreenLayout {
    id: root

    required property PanelItemShopMenu panel

    title: Strings.label.ItemShop
    onBack: root.panel.Back()
    actions: KemuCoinButton {}

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space12

        CategoryMenu {
            backgroundText: Strings.label.Background
            awardText: Strings.label.AwardAnimation
            soundText: Strings.label.SoundEffects
            hitEffectText: Strings.label.HitEffects
            onBackground: root.panel.ToBackgroundShop()
            onAward: root.panel.ToAwardShop()
            onSound: root.panel.ToSoundShop()
            onHitEffect: root.panel.ToHitEffectShop()
        }

        RowGroup {
            ListRow {
                objectName: "toPurchaseHistoryButton"
                text: Strings.label.PurchaseHistory
                iconName: "receipt_long"
                onClicked: root.panel.ToPurchaseHistory()
            }

            ListRow {
                objectName: "helpButton"
                text: Strings.label.Help
                iconName: "help"
                divider: false
                onClicked: root.panel.OpenHelp()
            }
        }
    }
}
