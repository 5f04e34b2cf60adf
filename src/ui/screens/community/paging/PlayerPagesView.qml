import QtQuick
import Kemu.Screens.Community

// One page of players over the page bar. The rows come from `row`, a component with a required `player`.
PagedListView {
    id: root

    required property PlayerPages pages
    required property Component row

    model: pages.rows
    delegate: row
    load: pages.load
    busy: pages.busy
    numbers: pages.pageBar.numbers
    marked: pages.pageBar.marked
    total: pages.pageBar.total
    pullingDistance: pages.pullingDistance
    onPageClicked: page => pages.ClickPage(page)

    Connections {
        function onBackToTop() {
            root.scrollToTop();
        }

        target: root.pages
    }
}
