import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation

// One page of a list over its page bar. Only the rows in view are made, from `delegate`, which must bind all that
// it shows, as its cells are reused. While the page has no rows the load's notices lie above the bar.
RecyclingList {
    id: root

    required property LoadStatus load
    property bool busy: false
    property var numbers: []
    property int marked: 0
    property int total: 0
    property bool showsPageBar: load.state === LoadState.Ready || load.state === LoadState.Empty
    property string emptyIcon: "group"
    property string emptyText
    // A pull down past the top raises `pulled`, while no page is on its way.
    property bool pullsToReload: false
    property int pullingDistance: 100

    signal retry
    signal pulled
    signal pageClicked(int page)

    // How far the list had moved from its start while its rows are being replaced, else -1.
    property real offsetBeforeReset: -1

    function scrollToTop() {
        cancelFlick();
        positionViewAtBeginning();
    }

    // A page opens with the rows in view alone; the others are made as they scroll in.
    cacheBuffer: 0
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.DragOverBounds
    onContentYChanged: if (pullsToReload && dragging && !busy && contentY - originY < -pullingDistance) {
        pulled();
    }

    header: Item {
        height: Theme.space8
    }

    // Qt 6.4 fails to make a footer in a file with bound components, so this one reads the ids around it unbound.
    // qmllint disable unqualified
    footer: ColumnLayout {
        width: root.width
        spacing: 0

        LoadStateView {
            objectName: "loadState"
            load: root.load
            emptyIcon: root.emptyIcon
            emptyText: root.emptyText
            onRetry: root.retry()
        }

        PageBar {
            objectName: "pageBar"
            visible: root.showsPageBar
            opacity: root.busy ? Theme.pressedOpacity : 1
            numbers: root.numbers
            marked: root.marked
            total: root.total
            onPageClicked: page => root.pageClicked(page)
        }

        Item {
            implicitHeight: Theme.margin
        }
    }
    // qmllint enable unqualified

    // A view goes back to its start when its rows are replaced, and then tells its count: a new page stays where the
    // one before was, within its own bounds, unless it is sent to its top.
    onCountChanged: if (offsetBeforeReset >= 0) {
        const offset = offsetBeforeReset;
        offsetBeforeReset = -1;
        forceLayout();
        contentY = originY + Math.min(offset, Math.max(0, contentHeight - height));
    }

    Connections {
        function onModelAboutToBeReset() {
            root.offsetBeforeReset = root.contentY - root.originY;
        }

        target: root.model
    }
}
