pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelPlayData panel

    title: Strings.label.PlayData
    onBack: root.panel.Back()

    ScrollColumn {
        objectName: "scrollRect"
        anchors.fill: parent
        // Also where the page fits, so that it can be pulled down.
        flickableDirection: Flickable.VerticalFlick
        fillHeight: true
        spacing: Theme.space16
        onVerticalOvershootChanged: root.panel.PullDown(-verticalOvershoot)

        PlayerDetailRank {
            objectName: "rank"
            rank: root.panel.rank
        }

        RowGroup {
            ListRow {
                objectName: "button01"
                iconName: "adjust"
                iconColor: Theme.palette.ZeroOneColor
                text: Strings.label.ui_ZeroOneGames
                divider: true
                onClicked: root.panel.OpenZeroOne()
            }

            ListRow {
                objectName: "buttonStandardCR"
                iconName: "grid_on"
                iconColor: Theme.palette.CRColor
                text: Strings.label.ui_CricketGames
                divider: true
                onClicked: root.panel.OpenCricket()
            }

            ListRow {
                objectName: "buttonOverAll"
                iconName: "show_chart"
                text: Strings.label.ui_Rating
                divider: true
                onClicked: root.panel.OpenRating()
            }

            ListRow {
                objectName: "btnAwards"
                iconName: "emoji_events"
                text: Strings.label.ui_Awards
                onClicked: root.panel.OpenAwards()
            }
        }

        Card {
            TitleText {
                text: Strings.label.TodaysBestAward
            }

            // Until the first load brings the awards, the card tells how that load failed; a failed reload keeps
            // them. The loading indicator covers every load.
            LoadStateView {
                load: root.panel.load
                compact: true
                showsLoading: false
                onRetry: root.panel.Reload()
            }

            RowLayout {
                spacing: Theme.space16
                visible: root.panel.load.state === LoadState.Ready

                AwardStat {
                    objectName: "movieAward"
                    caption: Strings.label.MovieAward
                    name: root.panel.movieAward
                    count: root.panel.movieAwardCount
                }

                AwardStat {
                    objectName: "hitAward"
                    caption: Strings.label.HitAward
                    name: root.panel.hitAward
                    count: root.panel.hitAwardCount
                }
            }
        }

        SectionHeader {
            text: Strings.label.PracticeAnalysis
        }

        RowGroup {
            Repeater {
                model: root.panel.practiceRows

                ListRow {
                    id: practice

                    required property int index
                    required property string gameName
                    required property color color
                    required property string average
                    required property string best
                    required property string bestTitle
                    required property bool isUp

                    objectName: "practice"
                    enabled: root.panel.loaded
                    text: gameName
                    detail: best === "" ? "" : bestTitle + "  " + best
                    value: average
                    divider: index < 6
                    onClicked: root.panel.OpenPractice(index)

                    leading: Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.space12
                        height: Theme.space12
                        radius: width / 2
                        color: practice.color
                    }

                    trailing: Icon {
                        objectName: "compArrow"
                        visible: practice.average !== ""
                        name: "arrow_upward"
                        rotation: practice.isUp ? 0 : 180
                        color: practice.isUp ? Theme.palette.RankColor_C : Theme.textSecondary
                        Accessible.ignored: false
                        Accessible.name: practice.isUp ? "up" : "down"
                    }
                }
            }
        }
    }

    component AwardStat: ColumnLayout {
        property alias caption: captionText.text
        property alias name: nameText.text
        property alias count: countText.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.space2

        CaptionText {
            id: captionText
        }

        BodyText {
            id: nameText

            objectName: "txtName"
            weight: Font.DemiBold
        }

        FigureText {
            id: countText

            objectName: "txtCount"
            size: Theme.sizeHeading
        }
    }
}
