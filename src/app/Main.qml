import QtQuick
import Kemu.Kit
import Kemu.Navigation

Window {
    readonly property alias stage: stage

    minimumWidth: 360
    minimumHeight: 640
    title: Theme.appName
    color: Theme.page
    // Qt's own dialogs take their colours from here; the app's controls have their own.
    palette {
        window: Theme.modal
        windowText: Theme.textPrimary
        base: Theme.card
        alternateBase: Theme.card
        text: Theme.textPrimary
        button: Theme.card
        buttonText: Theme.textPrimary
        brightText: Theme.textOnAction
        highlight: Theme.action
        highlightedText: Theme.textOnAction
        placeholderText: Theme.textSecondary
        link: Theme.link
        light: Theme.card
        midlight: Theme.line
        mid: Theme.line
        dark: Theme.line
        shadow: Theme.scrim
    }

    SafeAreaAdjuster {
        PanelStage {
            id: stage

            anchors.fill: parent
        }
    }
}
