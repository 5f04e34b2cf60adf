#pragma once

#include "ui/screens/playdata/board/Board.h"

#include <memory>

namespace kemu::ui {

/// The two board drawings of a screen, the 15.5-inch and the 13.2-inch one, of which the current player's is
/// shown. `ActiveBoard()` picks by the current player at every call and shows that drawing alone, so the
/// board that a screen colours is always the one on show, also after a switch to the other board size.
/// Call `Choose()` when the screen opens. Without a current player both throw.
///
/// Lay it out with `BoardsView { boards: root.panel.boards }`.
class Boards : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::Board* board155 READ Board155 CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::Board* board132 READ Board132 CONSTANT FINAL)
    KEMU_PROPERTY(bool, shows155, Shows155)
    KEMU_PROPERTY(bool, shows132, Shows132)

public:
    Board* Board155() const { return _155.get(); }
    Board* Board132() const { return _132.get(); }

    /// Shows the drawing of the current player's board size; neither for any other size.
    void Choose();
    /// The drawing of the current player's board size, now shown: the 13.2-inch one for a 13.2-inch player,
    /// else the 15.5-inch one.
    Board& ActiveBoard();

private:
    std::shared_ptr<Board> _155 = MakeViewModel<Board>();
    std::shared_ptr<Board> _132 = MakeViewModel<Board>();
};

} // namespace kemu::ui
