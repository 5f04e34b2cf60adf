import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property FriendMatchHistory panel

    title: Strings.label.MatchHistory
    closes: true
    onBack: panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        PlayerItemWithName {
            objectName: "playerItemWithName"
            Layout.alignment: Qt.AlignHCenter
            player: root.panel.player
            tappable: false
        }

        LoadStateView {
            objectName: "countsLoad"
            load: root.panel.load
            compact: true
            onRetry: root.panel.Reload()
        }

        Card {
            objectName: "counts"
            visible: root.panel.load.state === LoadState.Ready

            Record {
                title: Strings.label.ZeroOneMatchHistory
                color: Theme.palette.ZeroOneColor
                wins: root.panel.zeroOneWinCount
                losses: root.panel.zeroOneLoseCount
                winObjectName: "txtZeroOneWinCount"
                loseObjectName: "txtZeroOneLoseCount"
            }

            Divider {}

            Record {
                title: Strings.label.CricketMatchHistory
                color: Theme.palette.CRColor
                wins: root.panel.cricketWinCount
                losses: root.panel.cricketLoseCount
                winObjectName: "txtCricketWinCount"
                loseObjectName: "txtCricketLoseCount"
            }
        }

        RowGroup {
            ListRow {
                objectName: "btnZeroOne"
                iconName: "history"
                iconColor: Theme.palette.ZeroOneColor
                text: Strings.label.ZeroOneMatchHistory
                divider: true
                onClicked: root.panel.OpenDays(0)
            }

            ListRow {
                objectName: "btnCricket"
                iconName: "history"
                iconColor: Theme.palette.CRColor
                text: Strings.label.CricketMatchHistory
                divider: true
                onClicked: root.panel.OpenDays(1)
            }

            ListRow {
                objectName: "btnMedley"
                iconName: "history"
                iconColor: Theme.palette.MedleyColor
                text: Strings.label.MedleyMatchHistory
                onClicked: root.panel.OpenDays(2)
            }
        }
    }

    component Record: RowLayout {
        property string title
        property color color
        property int wins
        property int losses
        property string winObjectName
        property string loseObjectName

        spacing: Theme.space12

        // As tall as the row, which the figures make tall enough for a title that wraps.
        TitleText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            text: parent.title
            color: parent.color
        }

        Stat {
            objectName: parent.winObjectName
            Layout.fillWidth: false
            value: parent.wins
            label: Strings.label.Win
            color: Theme.action
        }

        Stat {
            objectName: parent.loseObjectName
            Layout.fillWidth: false
            value: parent.losses
            label: Strings.label.Lose
            color: Theme.textSecondary
        }
    }
}
