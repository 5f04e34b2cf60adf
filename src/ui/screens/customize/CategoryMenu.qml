import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// The four customize categories as tiles, for the customize menu and the item shop.
GridLayout {
    id: root

    required property string backgroundText
    required property string awardText
    required property string soundText
    required property string hitEffectText

    signal background
    signal award
    signal sound
    signal hitEffect

    Layout.fillWidth: true
    columns: 2
    columnSpacing: Theme.space12
    rowSpacing: Theme.space12

    Tile {
        objectName: "toBackgroundCustomizeButton"
        text: root.backgroundText
        iconName: "wallpaper"
        onClicked: root.background()
    }

    Tile {
        objectName: "toAwardCustomizeButton"
        text: root.awardText
        iconName: "movie"
        onClicked: root.award()
    }

    Tile {
        objectName: "toSoundEffectCustomizeButton"
        text: root.soundText
        iconName: "music_note"
        onClicked: root.sound()
    }

    Tile {
        objectName: "toHitEffectCustomizeButton"
        text: root.hitEffectText
        iconName: "auto_awesome"
        onClicked: root.hitEffect()
    }

    component Tile: MenuTile {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.avatarSizeLarge + Theme.space48
    }
}
