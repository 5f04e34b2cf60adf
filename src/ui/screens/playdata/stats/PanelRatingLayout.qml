import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelRating panel

    title: Strings.label.ui_Rating
    onBack: root.panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        RowLayout {
            spacing: Theme.space12

            PlayerIconWithStatus {
                objectName: "playerIconWithStatus"
                size: Theme.avatarSize
                player: root.panel.player
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.space2

                BodyText {
                    objectName: "txtPlayerName"
                    weight: Font.DemiBold
                    singleLine: true
                    text: root.panel.player.nickName
                }

                CaptionText {
                    objectName: "txtPlayerKemuId"
                    singleLine: true
                    text: root.panel.player.kemuId
                }
            }
        }

        RatingCard {
            panel: root.panel
            title: Strings.label.ui_Rating
        }

        Latest30Card {
            objectName: "zeroOneChart"
            title: Strings.label.ui_ZeroOneGames
            figure: root.panel.zeroOneTitle
            average: root.panel.zeroOneAverage
            chart: root.panel.zeroOneChart
            color: Theme.palette.ZeroOneColor
            load: root.panel.load
            onRetry: root.panel.Reload()
        }

        Latest30Card {
            objectName: "cricketChart"
            title: Strings.label.ui_CricketGames
            figure: root.panel.cricketTitle
            average: root.panel.cricketAverage
            chart: root.panel.cricketChart
            color: Theme.palette.CRColor
            load: root.panel.load
            onRetry: root.panel.Reload()
        }

        RowGroup {
            ListRow {
                objectName: "btnRankList"
                iconName: "leaderboard"
                text: Strings.label.RankTable
                divider: true
                onClicked: root.panel.OpenRankList()
            }

            ListRow {
                objectName: "btnCalendar"
                iconName: "calendar_month"
                text: Strings.label.Calendar
                onClicked: root.panel.OpenCalendar()
            }
        }
    }
}
