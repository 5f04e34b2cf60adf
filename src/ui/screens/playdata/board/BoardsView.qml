import QtQuick
import Kemu.Screens.PlayData

// The board drawing of the current player's board size; the other one stays hidden.
Item {
    id: root

    required property Boards boards

    implicitWidth: 280
    implicitHeight: 280
    // Shapes ignore the clip of a scroll view on the software renderer; drawn through a layer, the board
    // stays under the bar above it on every renderer.
    layer.enabled: true

    DartBoard {
        objectName: "board155"
        anchors.fill: parent
        board: root.boards.board155
        look: DartBoard.Inch155
        visible: root.boards.shows155
    }

    DartBoard {
        objectName: "board132"
        anchors.fill: parent
        board: root.boards.board132
        look: DartBoard.Inch132
        visible: root.boards.shows132
    }
}
