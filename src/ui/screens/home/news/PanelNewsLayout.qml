pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Home

Item {
    id: root

    required property PanelNews panel

    anchors.fill: parent

    NewsPopupAnimation {
        name: "PopUp"
        contents: page
    }

    PopdownAnimation {
        contents: page
    }

    ScreenFrame {
        id: page

        title: Strings.label.News
        closes: true
        onBack: root.panel.Back()

        ScrollColumn {
            id: scroller

            objectName: "scroller"
            anchors.fill: parent
            spacing: Theme.space16

            Repeater {
                model: root.panel.newsScrollController.rows

                NewsItem {
                    required property int index

                    objectName: "newsItem"
                    onLinkClicked: root.panel.newsScrollController.GoLink(index)
                }
            }
        }

        EmptyState {
            objectName: "emptyState"
            anchors.fill: parent
            visible: root.panel.empty
            iconName: "notifications_none"
            text: Strings.message.ui_NoNews
        }

        FailedState {
            objectName: "failedState"
            anchors.fill: parent
            visible: root.panel.failed
            onRetry: root.panel.Reload()
        }
    }

    SwipeLeftHandler {
        anchors.fill: parent
        onSwiped: root.panel.OnSwipeLeft()
    }

    Connections {
        function onRebuilt() {
            scroller.scrollToTop();
        }

        target: root.panel.newsScrollController
    }
}
