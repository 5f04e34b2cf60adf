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

        LoadStateView {
            anchors.fill: parent
            load: root.panel.newsLoad
            // The loading indicator covers the screen while the news load.
            showsLoading: false
            emptyIcon: "notifications_none"
            emptyText: Strings.message.ui_NoNews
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
