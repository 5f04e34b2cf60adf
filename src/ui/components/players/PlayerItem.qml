import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// A player's icon that can be tapped. Children form a column beneath it.
TapArea {
    id: root

    default property alias content: column.data
    property playerValue player
    property alias iconSize: playerIcon.size
    property alias statusColor: playerIcon.statusColor
    property alias surfaceColor: playerIcon.surfaceColor
    // What lies over the icon, such as a mark.
    property alias overlay: playerIcon.data
    // False for a cell that only shows: taps go to what lies beneath it.
    property bool tappable: true

    text: player.nickName
    padding: Theme.space4
    containmentMask: tappable ? null : nowhere
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: tappable ? Accessible.Button : Accessible.Graphic

    data: Item {
        id: nowhere
    }

    // The aliases need the content to exist from the start.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        id: column

        spacing: Theme.space4

        PlayerIcon {
            id: playerIcon

            objectName: "playerIcon"
            Layout.alignment: Qt.AlignHCenter
            player: root.player
            Accessible.ignored: true
        }
    }
}
