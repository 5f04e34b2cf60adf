import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Home

ScreenLayout {
    id: root

    required property PanelDashBoard panel

    hasTopBar: false
    swipes: false

    Item {
        anchors.fill: parent

        TopBar {
            id: bar

            width: parent.width
            title: Theme.appName
            backButton.objectName: "buttonSlideMenu"
            backButton.iconName: "menu"
            backButton.text: Strings.label.ui_Menu
            onBack: root.panel.slideMenu.Open()

            actions: [
                IconButton {
                    objectName: "buttonNews"
                    text: Strings.label.News
                    iconName: "notifications"
                    onClicked: root.panel.ShowNews()
                },
                IconButton {
                    objectName: "buttonQRScan"
                    text: Strings.label.ui_ScanQRCode
                    iconName: "qr_code_scanner"
                    onClicked: root.panel.ToQRScan()
                }
            ]
        }

        ScrollColumn {
            objectName: "scrollRect"
            anchors.fill: parent
            anchors.topMargin: bar.height
            // Also where the page fits, so that it can be pulled down.
            flickableDirection: Flickable.VerticalFlick
            fillHeight: true
            onVerticalOvershootChanged: root.panel.PullDown(-verticalOvershoot)

            DashBoardHeader {
                player: root.panel.player
                onPlayerClicked: root.panel.playerSetting.Show()
            }

            PlayerDetailRank {
                objectName: "playerDetailRank"
                rank: root.panel.playerDetailRank
            }

            SectionHeader {
                objectName: "buttonFriendList"
                Layout.bottomMargin: -Theme.space12
                text: Strings.label.Friends
                value: root.panel.friendList.friendsLoad.state === LoadState.Ready ? `${root.panel.friendList.activeCount} / ${root.panel.friendList.totalCount}` : ""
                tappable: true
                onClicked: root.panel.ToFriendList()
            }

            FriendStrip {
                objectName: "friendList"
                friendList: root.panel.friendList
            }

            BannerButton {
                objectName: "playDataButton"
                text: Strings.label.PlayData
                iconName: "insights"
                onClicked: root.panel.ToPlayData()
            }

            DashBoardTiles {
                panel: root.panel
            }
        }
    }

    Overlay {
        id: slideMenu

        shown: root.panel.slideMenu.shown

        // qmllint disable unqualified
        sourceComponent: SlideMenu {
            objectName: "slideMenu"
            model: root.panel.slideMenu
            player: root.panel.player
            reveal: slideMenu.reveal
        }
        // qmllint enable unqualified
    }

    Overlay {
        id: playerSetting

        shown: root.panel.playerSetting.shown

        // qmllint disable unqualified
        sourceComponent: PlayerSetting {
            objectName: "playerSetting"
            model: root.panel.playerSetting
            reveal: playerSetting.reveal
        }
        // qmllint enable unqualified
    }
}
