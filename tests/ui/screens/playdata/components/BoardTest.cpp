/*
 * Tests the dartboard of the play data screens on two levels: the colours that Board holds for its
 * segments, and the pixels that DartBoard and BoardsView draw from them. The model tests colour
 * segments and read them back through ColouredIndexes. The drawing tests load a QML snippet into a
 * QmlWindow, take a screenshot and probe pixels whose place Middle works out. The board on show
 * depends on the login user in ApplicationMemoryCache, which outlives a single test, so the tests
 * about Boards call PlayOn before they read it.
 */
#include "application/ApplicationMemoryCache.h"
#include "domain/account/User.h"
#include "domain/game/Segment.h"
#include "platform/Exception.h"
#include "support/ui/QmlWindow.h"
#include "ui/screens/playdata/board/Boards.h"
#include "ui/screens/playdata/board/DartBoard.h"

#include <cmath>

namespace kemu::test {
namespace {

using domain::Segment;
using ui::Board;

const QColor Red(255, 0, 0);
// QColor compares the colour channels as well as alpha, so a segment counts as uncoloured in
// ColouredIndexes just when it holds exactly this value.
const QColor Transparent(0, 0, 0, 0);

// Replaces the login user with a new one whose current player has the given board size. A second
// call in mid-test plays out a switch of board; nothing puts the earlier user back afterwards.
void PlayOn(domain::BoardSize size)
{
    auto user = std::make_shared<domain::User>(1, u"JP"_s, 0);
    user->SetCurrentPlayer(std::make_shared<domain::Player>(domain::Player{.ID = 7, .BoardSize = size}));
    application::ApplicationMemoryCache::SetLoginUser(user);
}

// Collects the indexes in ascending order, so a test can compare them with a literal list and see
// both missing and surplus colours.
std::vector<int> ColouredIndexes(const Board& board)
{
    std::vector<int> indexes;
    for (int i = 0; i < Board::SegmentCount; ++i) {
        if (board.ColorAt(i) != Transparent) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

TEST(Board, ColoursOneNumberOrOneRingOfItAndNothingElse)
{
    const auto board = ui::MakeViewModel<Board>();
    board->SetColorArea(Red, 20);
    // The four rings of 20 take neighbouring indexes, from (20 - 1) * 4 = 76 to 79.
    EXPECT_EQ(ColouredIndexes(*board), (std::vector{76, 77, 78, 79}));

    board->SetColorAllSegments(Transparent);
    board->SetColorTriple(Red, 20);
    EXPECT_EQ(ColouredIndexes(*board), (std::vector{Board::Index(20, Board::Triple)}));

    board->SetColorAllSegments(Red);
    // Twenty numbers with four rings each and the two bulls make 20 * 4 + 2 = 82.
    EXPECT_EQ(ColouredIndexes(*board).size(), 82U);
    board->SetColorAllSegments(Transparent);
    EXPECT_TRUE(ColouredIndexes(*board).empty());

    // Numbers run from 1 to 20. A refused number must leave the board as it was, which the empty
    // list after both throws checks.
    EXPECT_THROW(board->SetColorDouble(Red, 21), ArgumentOutOfRange);
    EXPECT_THROW(board->SetColorArea(Red, 0), ArgumentOutOfRange);
    EXPECT_TRUE(ColouredIndexes(*board).empty());
}

TEST(Board, ColoursTheSegmentWhereADartLands)
{
    const struct
    {
        Segment Segment;
        int Index;
    } cases[] = {
        {Segment::BullIn(), Board::DBullIndex},
        {Segment::BullOut(), Board::BullIndex},
        {Segment::Triple(3), Board::Index(3, Board::Triple)},
        {Segment::Double(16), Board::Index(16, Board::Double)},
        {Segment::SingleOut(1), Board::Index(1, Board::SingleOut)},
        {Segment::SingleIn(19), Board::Index(19, Board::SingleIn)},
    };
    for (const auto& [segment, index] : cases) {
        // A new board for each case, so that the single expected index cannot be mixed with
        // colours of the case before.
        const auto board = ui::MakeViewModel<Board>();
        board->SetColorSegment(Red, segment);
        EXPECT_EQ(ColouredIndexes(*board), std::vector{index}) << segment.ToString().toStdString();
    }
    const auto board = ui::MakeViewModel<Board>();
    // A miss is a valid argument: it colours nothing and does not throw, unlike a number out of
    // range.
    board->SetColorSegment(Red, Segment::Miss());
    EXPECT_TRUE(ColouredIndexes(*board).empty());
}

TEST(Boards, ShowAndColourTheDrawingOfTheCurrentPlayersBoardAlsoAfterASwitch)
{
    PlayOn(domain::BoardSize::Inch132);
    const auto boards = ui::MakeViewModel<ui::Boards>();
    boards->Choose();
    EXPECT_TRUE(boards->Shows132());
    EXPECT_FALSE(boards->Shows155());
    EXPECT_EQ(&boards->ActiveBoard(), boards->Board132());

    PlayOn(domain::BoardSize::Inch155);
    // Choose() is not called again after the switch: ActiveBoard() itself has to notice the new
    // size, and the two Shows flags are read after it.
    EXPECT_EQ(&boards->ActiveBoard(), boards->Board155());
    EXPECT_TRUE(boards->Shows155());
    EXPECT_FALSE(boards->Shows132());
}

// Where the middle of a number's ring lies on a drawing of `size` points, with the board's edge at 0.84 of
// half its size and the numbers clockwise from 20 at the top.
QPoint Middle(int position, double fraction, int size)
{
    // Twenty numbers lie 360 / 20 = 18 degrees apart, and `position` counts places clockwise, not
    // the number itself. Screen y grows downwards, hence the minus before the cosine. For position
    // 5, fraction 0.94 and size 300 the angle is 90 degrees and the radius 0.94 * 0.84 * 150 =
    // 118.44, which gives the point (268, 150) in the double of 6.
    const double radians = position * 18 * M_PI / 180;
    const double radius = fraction * 0.84 * size / 2;
    return {static_cast<int>(std::lround(size / 2.0 + radius * std::sin(radians))),
            static_cast<int>(std::lround(size / 2.0 - radius * std::cos(radians)))};
}

TEST(DartBoard, DrawsEachColourWhereItsSegmentLiesOnBothLooks)
{
    for (const auto* look : {"DartBoard.Inch155", "DartBoard.Inch132"}) {
        const auto board = ui::MakeViewModel<Board>();
        board->SetColorTriple(Red, 20);
        board->SetColorDouble(QColor(0, 0, 255), 6);
        board->SetColorDBull(QColor(0, 255, 0));
        // The window gets a bare pointer to the board. The board is declared before the window and
        // so is destroyed after it, which keeps the pointer valid while the QML items exist.
        QmlWindow window(
            "import Kemu.Screens.PlayData\nItem { property var board\n DartBoard { board: parent.board; "
            "look: "_ba +
                look + "; width: 300; height: 300 } }",
            {{u"board"_s, QVariant::fromValue(board.get())}});
        const QImage shot = window.Screenshot();
        // The fraction 0.565 falls inside the treble on both looks, so one point, (150, 79),
        // serves both rounds of the loop.
        EXPECT_EQ(shot.pixelColor(Middle(0, 0.565, 300)), Red) << look;
        EXPECT_EQ(shot.pixelColor(Middle(5, 0.94, 300)), QColor(0, 0, 255)) << look;
        EXPECT_EQ(shot.pixelColor(150, 150), QColor(0, 255, 0)) << look;
        // Position 1 is the treble of the next number clockwise; it must not take the colour of
        // 20.
        EXPECT_NE(shot.pixelColor(Middle(1, 0.565, 300)), Red) << look;
    }
}

TEST(DartBoard, RepaintsWhenItsColoursChange)
{
    const auto board = ui::MakeViewModel<Board>();
    QmlWindow window(
        "import Kemu.Screens.PlayData\nItem { property var board\n DartBoard { board: parent.board; "
        "width: 300; height: 300 } }",
        {{u"board"_s, QVariant::fromValue(board.get())}});
    // This first screenshot makes the window draw the uncoloured board, so the second one can turn
    // red only if the colour change leads to a repaint.
    EXPECT_NE(window.Screenshot().pixelColor(Middle(0, 0.565, 300)), Red);
    board->SetColorTriple(Red, 20);
    EXPECT_EQ(window.Screenshot().pixelColor(Middle(0, 0.565, 300)), Red);
}

TEST(DartBoard, StaysInsideTheClipOfWhatHoldsIt)
{
    const auto board = ui::MakeViewModel<Board>();
    board->SetColorAllSegments(Red);
    // A view 100 points high at y 100 that has scrolled the board's top third out of sight, above it.
    QmlWindow window("import Kemu.Screens.PlayData\nRectangle { property var board\n color: \"white\"\n"
                     "Item { y: 100; width: 300; height: 100; clip: true\n"
                     "DartBoard { y: -100; width: 300; height: 300; board: parent.parent.board } } }",
                     {{u"board"_s, QVariant::fromValue(board.get())}});
    const QImage shot = window.Screenshot();
    // The board covers the window from y 0 to 300, but the clip leaves only y 100 to 200. The
    // point at y 50 would be red without the clip; the one at y 150 is the bull, inside it.
    EXPECT_EQ(shot.pixelColor(150, 50), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(150, 150), Red);
}

TEST(BoardsView, MakesOneDrawingThatFollowsTheBoardOnShow)
{
    PlayOn(domain::BoardSize::Inch155);
    const auto boards = ui::MakeViewModel<ui::Boards>();
    boards->Choose();
    // Both boards get a colour for the same treble, so the colour of a pixel tells which model the
    // drawing uses, and its radius which look.
    boards->Board155()->SetColorTriple(Red, 20);
    boards->Board132()->SetColorTriple(QColor(0, 0, 255), 20);
    QmlWindow window("import Kemu.Screens.PlayData\nItem { property var boards\n BoardsView { boards: "
                     "parent.boards; width: 300; height: 300 } }",
                     {{u"boards"_s, QVariant::fromValue(boards.get())}});
    EXPECT_EQ(window.Root().findChildren<ui::DartBoard*>().size(), 1);
    // The treble of the 15.5-inch board ends where that of the 13.2-inch one has begun.
    EXPECT_EQ(window.Screenshot().pixelColor(Middle(0, 0.53, 300)), Red);
    EXPECT_NE(window.Root().findChild<QQuickItem*>(u"board155"_s), nullptr);

    PlayOn(domain::BoardSize::Inch132);
    // Brings the boards up to date with the new player before the screenshot; the view is expected
    // to follow without being made anew.
    boards->ActiveBoard();
    const QImage shot = window.Screenshot();
    EXPECT_EQ(shot.pixelColor(Middle(0, 0.62, 300)), QColor(0, 0, 255));
    EXPECT_NE(shot.pixelColor(Middle(0, 0.53, 300)), Red);
    EXPECT_NE(window.Root().findChild<QQuickItem*>(u"board132"_s), nullptr);
}

} // namespace
} // namespace kemu::test
