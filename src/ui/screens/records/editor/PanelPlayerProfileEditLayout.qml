import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property PanelPlayerProfileEdit panel

    title: Strings.label.ProfileEdit
    closes: true
    onBack: panel.Back()

    FormPage {
        id: form

        objectName: "scroll"
        anchors.fill: parent

        PlayerItemInPlayerEdit {
            objectName: "playerItemInPlayerEdit"
            Layout.fillWidth: true
            model: root.panel.playerItem
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: width * 570 / 465 / 2

            PlayerProfileThumbnailView {
                objectName: "thumbnail"
                anchors.fill: parent
                radius: Theme.radiusCard
                model: root.panel.thumbnail
            }

            SecondaryButton {
                objectName: "thumbnailEditButton"
                anchors.centerIn: parent
                Layout.fillWidth: false
                compact: true
                iconName: "photo_camera"
                text: Strings.label.ProfileBg
                onClicked: root.panel.OnThumbnailEditButtonClicked()
            }
        }

        TextBox {
            objectName: "introductinComment"
            label: Strings.label.Profile
            placeholderText: Strings.label.PleaseEnterAShortIntroduction
            text: root.panel.introductionComment
            minimumLines: 3
            onTextEdited: root.panel.EditIntroductionComment(text)
        }

        InputFieldWithError {
            objectName: "playLocation"
            label: Strings.label.PlayLocation
            text: root.panel.playLocation
            onTextEdited: root.panel.EditPlayLocation(text)
        }

        InputFieldWithError {
            objectName: "favoriteMaker"
            label: Strings.label.Maker
            text: root.panel.favoriteMaker
            onTextEdited: root.panel.EditFavoriteMaker(text)
        }

        Labelled {
            label: Strings.label.OnlineTime

            SelectButton {
                objectName: "onlineTimeFrom"
                Layout.preferredWidth: 1
                model: root.panel.onlineTimeFrom
            }

            CaptionText {
                Layout.fillWidth: false
                text: "–"
            }

            SelectButton {
                objectName: "onlineTimeTo"
                Layout.preferredWidth: 1
                model: root.panel.onlineTimeTo
            }
        }

        Labelled {
            label: Strings.label.DartsHistory

            SelectButton {
                objectName: "startDartsYear"
                Layout.preferredWidth: 1
                model: root.panel.startDartsYear
            }

            SelectButton {
                objectName: "startDartsMonth"
                Layout.preferredWidth: 1
                model: root.panel.startDartsMonth
            }
        }

        Labelled {
            label: Strings.label.Game

            SelectButton {
                objectName: "favoriteGame"
                model: root.panel.favoriteGame
            }
        }

        Labelled {
            label: Strings.label.Target

            SelectButton {
                objectName: "favoriteTarget"
                model: root.panel.favoriteTarget
            }
        }

        CaptionText {
            text: Strings.label.SNSCooperation
        }

        Flow {
            objectName: "links"
            Layout.fillWidth: true
            spacing: Theme.space12

            SNSButtonView {
                objectName: "facebookButton"
                model: root.panel.facebook
            }

            SNSButtonView {
                objectName: "twitterButton"
                model: root.panel.twitter
            }

            SNSButtonView {
                objectName: "instagramButton"
                model: root.panel.instagram
            }

            SNSButtonView {
                objectName: "WeChatButton"
                model: root.panel.weChat
            }

            SNSButtonView {
                objectName: "WeiboButton"
                model: root.panel.weibo
            }

            SNSButtonView {
                objectName: "TumbrButton"
                model: root.panel.tumblr
            }

            SNSButtonView {
                objectName: "discordButton"
                model: root.panel.discord
            }

            SNSButtonView {
                objectName: "lineButton"
                model: root.panel.line
            }
        }

        actions: PrimaryButton {
            objectName: "saveButton"
            text: Strings.label.Save
            onClicked: root.panel.OnSaveClicked()
        }
    }

    SNSURLInputPopupView {
        objectName: "snsURLInputPopUp"
        parent: root
        model: root.panel.urlInputPopup
    }

    SNSUnLinkPopupView {
        objectName: "snsUnLinkPopUp"
        parent: root
        model: root.panel.unLinkPopup
    }

    Connections {
        function onOpened() {
            form.flickable.contentY = 0;
        }

        target: root.panel
    }

    component Labelled: ColumnLayout {
        default property alias content: row.data
        property alias label: caption.text

        Layout.fillWidth: true
        spacing: Theme.space4

        CaptionText {
            id: caption
        }

        RowLayout {
            id: row

            spacing: Theme.space8
        }
    }
}
