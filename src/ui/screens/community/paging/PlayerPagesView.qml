pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Community

// One page of players over the page bar. The rows come from `row`, a component with a required `player`; while a
// page loads, the page shown fades.
ScrollColumn {
    id: root

    required property PlayerPages pages
    required property Component row
    property string emptyIcon: "group"
    property string emptyText
    // A pull down past the top raises `pulled`, once for each page.
    property bool pullsToReload: false
    readonly property int state: pages.load.state

    signal retry
    signal pulled

    horizontalPadding: 0
    spacing: 0
    onContentYChanged: if (pullsToReload && dragging && !pages.busy && contentY < -pages.pullingDistance) {
        pulled();
    }

    Repeater {
        model: root.pages.rows
        delegate: root.row
    }

    LoadStateView {
        objectName: "loadState"
        load: root.pages.load
        emptyIcon: root.emptyIcon
        emptyText: root.emptyText
        onRetry: root.retry()
    }

    PageBar {
        objectName: "pageBar"
        visible: root.state === LoadState.Ready || root.state === LoadState.Empty
        opacity: root.pages.busy ? Theme.pressedOpacity : 1
        numbers: root.pages.pageBar.numbers
        marked: root.pages.pageBar.marked
        total: root.pages.pageBar.total
        onPageClicked: page => root.pages.ClickPage(page)
    }

    Connections {
        function onBackToTop() {
            root.scrollToTop();
        }

        target: root.pages
    }
}
