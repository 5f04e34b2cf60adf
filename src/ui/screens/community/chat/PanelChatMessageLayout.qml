import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelChatMessage panel

    title: panel.player.nickName
    closes: true
    onBack: panel.Back()

    actions: [
        PlayerItem {
            objectName: "buttonPlayerIcon"
            player: root.panel.player
            iconSize: Theme.avatarSizeSmall
            padding: 0
            onClicked: root.panel.OpenProfile()
        },
        IconButton {
            objectName: "reportMenuOpenButton"
            text: Strings.label.PlayerReport
            iconName: "more_vert"
            onClicked: root.panel.OpenReportMenu()
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollerList {
                objectName: "messages"
                anchors.fill: parent
                visible: root.panel.load.state === LoadState.Ready
                controller: root.panel.controller
                onWidthChanged: root.panel.SetListWidth(width)

                delegate: ChatMessageLine {
                    objectName: "line"
                }
            }

            LoadStateView {
                anchors.fill: parent
                load: root.panel.load
                emptyIcon: "chat_bubble_outline"
                emptyText: Strings.label.ui_NoMessagesYet
                onRetry: root.panel.Reload()
            }
        }

        Divider {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.space8
            Layout.leftMargin: Theme.margin
            spacing: Theme.space8

            LineInput {
                id: input

                objectName: "inputMessage"
                Layout.fillWidth: true
                placeholderText: Strings.label.Message
                text: root.panel.inputText
                onTextEdited: root.panel.EditInput(text)
                onAccepted: root.panel.Send()
            }

            IconButton {
                objectName: "buttonSend"
                enabled: root.panel.canSend
                text: Strings.label.Send
                iconName: "send"
                iconColor: enabled ? Theme.action : Theme.textDisabled
                onClicked: root.panel.Send()
            }
        }
    }

    Backdrop {
        anchors.fill: parent
        visible: root.panel.reportMenuOpen
        onClicked: root.panel.CloseReportMenu()
    }

    Card {
        objectName: "reportMenu"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.space8
        width: Math.min(parent.width - 2 * Theme.margin, Theme.modalMaximumWidth)
        visible: root.panel.reportMenuOpen

        ListRow {
            objectName: "playerReportButton"
            text: Strings.label.PlayerReport
            iconName: "flag"
            onClicked: root.panel.ReportPlayer()
        }

        ListRow {
            objectName: "reportMenuCloseButton"
            text: Strings.label.Cancel
            iconName: "close"
            chevron: false
            onClicked: root.panel.CloseReportMenu()
        }
    }
}
