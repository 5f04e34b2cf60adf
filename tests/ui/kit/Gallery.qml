import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Every control of the kit on phone-sized pages, side by side.
Row {
    id: gallery

    // When set, replaces every label.
    property string sample
    property size pageSize: Qt.size(390, 844)

    function t(text: string): string {
        return sample === "" ? text : sample;
    }

    spacing: Theme.space8

    Item {
        width: gallery.pageSize.width
        height: gallery.pageSize.height

        ScreenFrame {
            hasTopBar: false

            FormPage {
                Logo {
                    Layout.topMargin: Theme.space48
                }
                InputFieldWithError {
                    label: gallery.t("E-mail address")
                    placeholderText: gallery.t("name@example.com")
                }
                InputFieldWithError {
                    label: gallery.t("Password")
                    password: true
                    text: "abcd"
                    error: gallery.t("Use 6 to 15 characters.")
                }
                LinkButton {
                    Layout.alignment: Qt.AlignRight
                    text: gallery.t("Forgot your password?")
                }
                AuthenticationCodeInput {
                    text: "482"
                }

                actions: [
                    PrimaryButton {
                        text: gallery.t("Sign in")
                        enabled: false
                    },
                    SecondaryButton {
                        text: gallery.t("Create account")
                        iconName: "person_add"
                    }
                ]
            }
        }
    }

    Item {
        width: gallery.pageSize.width
        height: gallery.pageSize.height

        ScreenFrame {
            title: gallery.t("Home")
            actions: [
                IconButton {
                    iconName: "notifications"
                },
                IconButton {
                    iconName: "qr_code_scanner"
                }
            ]

            ScrollColumn {
                anchors.fill: parent

                Card {
                    RowLayout {
                        Repeater {
                            model: 3

                            ColumnLayout {
                                id: rank

                                required property int index

                                ProgressRing {
                                    Layout.alignment: Qt.AlignHCenter
                                    value: 0.3 * (rank.index + 1)
                                    color: [Theme.palette.RankColor_A, Theme.palette.RankColor_B, Theme.palette.RankColor_S.start][rank.index]
                                    endColor: rank.index === 2 ? Theme.palette.RankColor_S.end : color
                                }
                                Stat {
                                    value: "91.42"
                                    label: gallery.t("Rating")
                                }
                            }
                        }
                    }
                    MeterBar {
                        value: 0.6
                    }
                }
                SectionHeader {
                    text: gallery.t("Friends")
                    value: "3 / 45"
                    tappable: true
                }
                BannerButton {
                    text: gallery.t("Play data")
                    iconName: "insights"
                }
                SquareGridLayoutSpaceBetween {
                    Repeater {
                        model: ["history", "emoji_events", "storefront"]

                        MenuTile {
                            required property string modelData

                            iconName: modelData
                            text: gallery.t("Match history")
                        }
                    }
                }
                RowGroup {
                    ListRow {
                        iconName: "donut_large"
                        text: gallery.t("Analysis")
                        divider: true
                    }
                    ListRow {
                        iconName: "language"
                        text: gallery.t("Language")
                        value: gallery.t("English")
                        divider: true
                    }
                    SwitchRow {
                        text: gallery.t("Separate bull")
                        checked: true
                    }
                    CheckRow {
                        text: gallery.t("I agree")
                        checked: true
                    }
                }
            }
        }
    }

    Item {
        width: gallery.pageSize.width
        height: gallery.pageSize.height

        ScreenFrame {
            title: gallery.t("Friends")
            closes: true

            ScrollColumn {
                anchors.fill: parent

                SegmentedTabs {
                    SegmentedTab {
                        text: gallery.t("Friends")
                        checked: true
                    }
                    SegmentedTab {
                        text: gallery.t("Following")
                    }
                    SegmentedTab {
                        text: gallery.t("Followers")
                    }
                }
                SearchField {
                    placeholderText: gallery.t("Search")
                }
                ListRow {
                    text: "Ren さくら 민준"
                    detail: "ren_180"
                    textWeight: Font.DemiBold
                    chevron: false
                    divider: true
                    leading: Avatar {
                        statusColor: Theme.palette.RankColor_C
                    }
                    trailing: IconButton {
                        iconName: "favorite"
                        iconColor: Theme.action
                    }
                }
                RowLayout {
                    Chip {
                        text: "1"
                        checked: true
                    }
                    Chip {
                        text: "Award"
                    }
                    Badge {
                        text: "3"
                    }
                    Badge {
                        text: "NEW"
                    }
                    Badge {}
                    PageDots {
                        count: 3
                    }
                }
                SelectButton {
                    text: gallery.t("Cricket")
                }
                TextBox {
                    label: gallery.t("Comment")
                    placeholderText: gallery.t("A few words about you")
                }
                FailedState {}
            }
        }
    }

    Rectangle {
        width: gallery.pageSize.width
        height: gallery.pageSize.height
        color: Theme.page

        Flow {
            width: parent.width
            padding: Theme.margin
            spacing: Theme.space8

            Repeater {
                model: ["hippo", "giraffe", "crocodile", "tiger", "elephant", "lion", "white-tiger", "pink-elephant", "black-lion"]

                Avatar {
                    required property string modelData

                    size: Theme.ringSize
                    source: Theme.PictureUrl(`animals/${modelData}`)
                }
            }
            Repeater {
                model: ["coin", "board-155", "board-132"]

                Picture {
                    required property string modelData

                    width: modelData === "coin" ? Theme.ringSize : 160
                    height: width
                    source: Theme.PictureUrl(modelData)
                }
            }
        }
    }

    Rectangle {
        width: gallery.pageSize.width
        height: gallery.pageSize.height
        color: Theme.page

        BottomSheet {
            title: gallery.t("Board")
            horizontalPadding: 0
            spacing: 0

            RadioRow {
                text: gallery.t("15.5 inch")
                checked: true
            }
            RadioRow {
                text: gallery.t("13.2 inch")
            }
        }
        ModalFrame {
            backdrop.visible: false
            message: gallery.t("Stop following Ren?")
            actions: [
                SecondaryButton {
                    text: gallery.t("Cancel")
                },
                PrimaryButton {
                    text: "OK"
                }
            ]
        }
    }
}
