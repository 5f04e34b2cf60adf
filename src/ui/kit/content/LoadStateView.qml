import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation

// What a load has while it has no content to show: the spinner, the empty notice, or the failed notice with its
// retry. It draws nothing once the content is ready, so it can lie over the content's area. A `compact` one is a
// single tappable row, for a strip or a section of a screen; a tap on its empty row raises `emptyClicked`.
Item {
    id: root

    required property LoadStatus load
    property string emptyIcon: "inbox"
    property string emptyText
    property string emptyDetail
    property string failedText: Strings.message.ui_LoadFailed
    property bool canRetry: true
    property bool compact: false
    // False where the content area shows its own placeholders while it loads.
    property bool showsLoading: true
    readonly property int current: load.state

    signal retry
    signal emptyClicked

    Layout.fillWidth: true
    visible: current === LoadState.Empty || current === LoadState.Failed
             || (current === LoadState.Loading && showsLoading)
    implicitHeight: compact ? row.implicitHeight
                    : current === LoadState.Loading ? spinner.implicitHeight + 2 * Theme.space24
                    : current === LoadState.Empty ? empty.implicitHeight : failed.implicitHeight

    LoadingSpinner {
        id: spinner

        objectName: "loadingState"
        anchors.centerIn: parent
        size: root.compact ? Theme.iconSizeLarge : Theme.touchTarget
        visible: root.current === LoadState.Loading
    }

    EmptyState {
        id: empty

        objectName: "emptyState"
        anchors.fill: parent
        visible: !root.compact && root.current === LoadState.Empty
        iconName: root.emptyIcon
        text: root.emptyText
        detail: root.emptyDetail
    }

    FailedState {
        id: failed

        objectName: "failedState"
        anchors.fill: parent
        visible: !root.compact && root.current === LoadState.Failed
        text: root.failedText
        canRetry: root.canRetry
        onRetry: root.retry()
    }

    ListRow {
        id: row

        readonly property bool failing: root.current === LoadState.Failed

        objectName: failing ? "failedState" : "emptyState"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.compact && (failing || root.current === LoadState.Empty)
        color: Theme.card
        radius: Theme.radiusCard
        iconName: failing ? "refresh" : root.emptyIcon
        text: failing ? root.failedText : root.emptyText
        detail: failing ? (root.canRetry ? Strings.label.Retry : "") : root.emptyDetail
        textWeight: Font.DemiBold
        tappable: failing ? root.canRetry : true
        chevron: !failing
        onClicked: failing ? root.retry() : root.emptyClicked()
    }
}
