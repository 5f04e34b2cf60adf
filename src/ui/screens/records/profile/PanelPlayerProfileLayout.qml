import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property PanelPlayerProfile panel
    readonly property bool hasProfile: panel.load.state === LoadState.Ready || panel.load.state === LoadState.Empty

    title: Strings.label.Profile
    closes: true
    onBack: panel.Back()
    actions: [
        IconButton {
            objectName: "editButton"
            visible: root.panel.canEdit
            text: Strings.label.Edit
            iconName: "edit"
            onClicked: root.panel.ToEdit()
        },
        IconButton {
            objectName: "blockMenuButton"
            visible: !root.panel.isSelf
            text: Strings.label.PlayerReport
            iconName: "more_vert"
            onClicked: root.panel.OpenBlockMenu()
        }
    ]

    ScrollColumn {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        spacing: Theme.space16

        Item {
            Layout.fillWidth: true
            implicitHeight: head.implicitHeight + 2 * Theme.space16

            PlayerProfileThumbnailView {
                objectName: "thumbnail"
                anchors.fill: parent
                radius: Theme.radiusCard
                model: root.panel.thumbnail
            }

            // Darkens whatever picture lies behind the name and the id enough for the id's grey to read, and
            // lets the picture show beyond them.
            Rectangle {
                objectName: "headScrim"
                anchors.fill: parent
                radius: Theme.radiusCard
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.alpha(Theme.scrim, 0.8)
                    }

                    GradientStop {
                        position: 0.6
                        color: Qt.alpha(Theme.scrim, 0.8)
                    }

                    GradientStop {
                        position: 1
                        color: Qt.alpha(Theme.scrim, 0.2)
                    }
                }
            }

            PlayerItemInPlayerDetail {
                id: head

                objectName: "head"
                anchors.fill: parent
                anchors.margins: Theme.space16
                model: root.panel.head
                showsHeart: !root.panel.isSelf
            }
        }

        Card {
            PlayerStatusView {
                objectName: "status"
                Layout.alignment: Qt.AlignRight
                model: root.panel.status
            }

            PlayerDetailStatistics {
                objectName: "statistics"
                Layout.fillWidth: true
                player: root.panel.player
            }
        }

        PlayerDetailRank {
            objectName: "rank"
            visible: root.panel.hasRank
            rank: root.panel.rank
        }

        // The profile's own fields failed to load: told in one row with its retry, in view above the buttons,
        // which it moves down by no more than its height. What came with the player stands as it did.
        LoadStateView {
            objectName: "profileLoad"
            visible: current === LoadState.Failed
            load: root.panel.load
            compact: true
            // The loading indicator covers the load.
            showsLoading: false
            onRetry: root.panel.Reload()
        }

        PrimaryButton {
            objectName: "messageButton"
            visible: !root.panel.isSelf
            text: Strings.label.Message
            iconName: "chat_bubble_outline"
            onClicked: root.panel.MessageButtonClicked()
        }

        RowGroup {
            objectName: "buttonsOwner"
            visible: root.panel.isFriend

            ListRow {
                objectName: "compareButton"
                iconName: "compare_arrows"
                text: Strings.label.Comparison
                divider: true
                onClicked: root.panel.ToCompare()
            }

            ListRow {
                objectName: "matchHistoryButton"
                iconName: "history"
                text: Strings.label.MatchHistory
                divider: true
                onClicked: root.panel.ToMatchHistory()
            }

            ListRow {
                objectName: "zeroOneButton"
                iconName: "insights"
                text: Strings.label.ui_ZeroOneAnalysis
                divider: true
                onClicked: root.panel.OpenZeroOneAnalysis()
            }

            ListRow {
                objectName: "cricketButton"
                iconName: "insights"
                text: Strings.label.ui_CricketAnalysis
                onClicked: root.panel.OpenCricketAnalysis()
            }
        }

        // Where the profile's own fields go: the notice that the player left them all blank, above their dashes.
        EmptyState {
            objectName: "profileBlank"
            visible: root.panel.load.state === LoadState.Empty
            iconName: "person_outline"
            text: Strings.message.ui_ProfileLeftBlank
        }

        Card {
            objectName: "introductionCommentOwner"
            visible: root.hasProfile && root.panel.introductionComment.length > 0

            BodyText {
                objectName: "introductionComment"
                text: root.panel.introductionComment
            }
        }

        RowGroup {
            objectName: "profileFields"
            visible: root.hasProfile

            ListRow {
                objectName: "playLocation"
                tappable: false
                iconName: "place"
                text: Strings.label.PlayLocation
                value: root.panel.playLocation
                divider: true
            }

            ListRow {
                objectName: "onlineTime"
                tappable: false
                iconName: "schedule"
                text: Strings.label.OnlineTime
                value: root.panel.onlineTime
                divider: true
            }

            ListRow {
                objectName: "dartsHistory"
                tappable: false
                iconName: "timeline"
                text: Strings.label.DartsHistory
                value: root.panel.dartsHistory
                divider: true
            }

            ListRow {
                objectName: "favoriteMaker"
                tappable: false
                iconName: "storefront"
                text: Strings.label.Maker
                value: root.panel.favoriteMaker
                divider: true
            }

            ListRow {
                objectName: "favoriteGame"
                tappable: false
                iconName: "sports_esports"
                text: Strings.label.Game
                value: root.panel.favoriteGame
                divider: true
            }

            ListRow {
                objectName: "favoriteTarget"
                tappable: false
                iconName: "gps_fixed"
                text: Strings.label.Target
                value: root.panel.favoriteTarget
            }
        }

        Flow {
            objectName: "links"
            Layout.fillWidth: true
            visible: root.hasProfile
            spacing: Theme.space12

            SNSButtonView {
                objectName: "facebook"
                model: root.panel.facebook
            }

            SNSButtonView {
                objectName: "twitter"
                model: root.panel.twitter
            }

            SNSButtonView {
                objectName: "instagram"
                model: root.panel.instagram
            }

            SNSButtonView {
                objectName: "discord"
                model: root.panel.discord
            }

            SNSButtonView {
                objectName: "line"
                model: root.panel.line
            }

            SNSButtonView {
                objectName: "tumblr"
                model: root.panel.tumblr
            }

            SNSButtonView {
                objectName: "weibo"
                model: root.panel.weibo
            }

            SNSButtonView {
                objectName: "whatsapp"
                model: root.panel.whatsapp
            }
        }
    }

    BottomSheet {
        objectName: "blockMenu"
        parent: root
        visible: root.panel.isBlockMenuShown
        title: root.panel.player.nickName
        horizontalPadding: 0
        spacing: 0
        onBackdropClicked: root.panel.CloseBlockMenu()

        ListRow {
            objectName: "playerBlockButton"
            iconName: "block"
            text: root.panel.blockButtonText
            chevron: false
            divider: true
            onClicked: root.panel.ToRequestPlayerBlock()
        }

        ListRow {
            objectName: "playerReportButton"
            iconName: "flag"
            text: Strings.label.PlayerReport
            chevron: false
            divider: true
            onClicked: root.panel.ToContactUs()
        }

        ListRow {
            objectName: "blockMenuCloseButton"
            iconName: "close"
            text: Strings.label.Close
            chevron: false
            onClicked: root.panel.CloseBlockMenu()
        }
    }

    Connections {
        function onOpened() {
            scroller.scrollToTop();
        }

        target: root.panel
    }
}
