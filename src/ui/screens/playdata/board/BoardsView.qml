import QtQuick
import Kemu.Screens.PlayData

// The board drawing of the current player's board size. One drawing takes the look and the colours of the
// board on show, so the other board costs nothing.
Item {
    id: root

    required property Boards boards

    implicitWidth: 280
    implicitHeight: 280

    DartBoard {
        objectName: root.boards.shows132 ? "board132" : "board155"
        anchors.fill: parent
        board: root.boards.shows132 ? root.boards.board132 : root.boards.board155
        look: root.boards.shows132 ? DartBoard.Inch132 : DartBoard.Inch155
        visible: root.boards.shows155 || root.boards.shows132
        Accessible.role: Accessible.Graphic
    }
}
