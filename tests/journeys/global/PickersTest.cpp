/*
 * Shows wheel pickers, turns their wheels by dragging and awaits the value that a tap picks. Each
 * show returns a task that ends with the picked value or, when the picker is replaced or hidden,
 * with OperationCanceled. The time, game, segment and month pickers share one panel, so the timing
 * of a new show against the closing of the last one matters.
 */
#include "ui/components/pickers/Pickers.h"

#include "support/app/AppDriver.h"

namespace kemu::test {
namespace {

namespace GameCodePicker = ui::GameCodePicker;
namespace TimeRangePicker = ui::TimeRangePicker;
namespace YearAndMonthPicker = ui::YearAndMonthPicker;
using TimeRangePicker::HourRange;

class Pickers : public testing::Test
{
protected:
    static constexpr double RowHeight = 50;

    // Dragging upwards moves on to later rows. Three rows make a drag of 187.5, where 150 would be
    // the exact height.
    void Turn(const ItemPath& wheel, int rows, Pointer pointer = Pointer::Mouse)
    {
        // A quarter more, for the distance that a drag takes to begin.
        app.Drag(wheel, {0, -1.25 * rows * RowHeight}, pointer);
    }

    void TurnToTheEnd(const ItemPath& wheel)
    {
        // Drags ten rows at a time until a drag leaves the picked text unchanged. The comparison
        // starts from an empty string, so the row picked at the start must have some text.
        for (QString last; last != app.Text(wheel.Path + u"/pickedItem"_s);) {
            last = app.Text(wheel.Path + u"/pickedItem"_s);
            Turn(wheel, 10);
        }
    }

    void TapBackdrop() { app.TapAt({100, 100}); }

    AppDriver app;
};

TEST_F(Pickers, ATapPicksTheMiddleRowsAndEveryShowStartsOnNone)
{
    const auto turned = TimeRangePicker::ShowAndSelectAsync();
    app.Settle();
    Turn("scroller[0]", 3);
    Turn("scroller[1]", 1, Pointer::Touch);
    // Turning the wheels alone must not finish the task; the tap does.
    EXPECT_FALSE(turned.IsDone());
    app.TapAt(app.Item("scroller[0]").mapToScene({20, 10}), Pointer::Touch);
    // The first row is none, or -1. Three rows on is 2 and one row on is 0.
    EXPECT_EQ(Await(turned), (HourRange{2, 0}));
    EXPECT_FALSE(app.IsShown("PanelWheelPicker"));

    const auto untouched = TimeRangePicker::ShowAndSelectAsync();
    app.Settle();
    TapBackdrop();
    EXPECT_EQ(Await(untouched), (HourRange{-1, -1}));

    // The second tap of a double tap comes while the sheet leaves.
    const auto doubleTapped = TimeRangePicker::ShowAndSelectAsync();
    app.Settle();
    for (int tap = 0; tap < 2; ++tap) {
        PointerInput input(app.Window(), Pointer::Touch);
        input.Press({100, 100});
        input.Release();
    }
    EXPECT_EQ(Await(doubleTapped), (HourRange{-1, -1}));
    app.Settle();
    EXPECT_FALSE(app.IsShown("PanelWheelPicker"));
}

TEST_F(Pickers, TheLastValueOfEveryWheelIsWithinReach)
{
    const auto game = GameCodePicker::ShowAndPickAsync();
    app.Settle();
    // One row for none and 37 for the games.
    EXPECT_EQ(app.Item("scroller").property("count"), 1 + 37);
    TurnToTheEnd("scroller");
    app.Tap("scroller");
    EXPECT_EQ(Await(game), domain::GameCode::WildCardCR);

    const auto segment = ui::SegmentPicker::ShowAndPickAsync();
    app.Settle();
    TurnToTheEnd("scroller");
    app.Tap("buttonPick");
    EXPECT_EQ(Await(segment), domain::Segment::BullIn());

    const auto start = YearAndMonthPicker::ShowAndSelectAsync();
    app.Settle();
    TurnToTheEnd("scroller[0]");
    TurnToTheEnd("scroller[1]");
    TapBackdrop();
    // The years run backwards: one row on from none is the current year, as the next test shows,
    // and the last row is 1930.
    EXPECT_EQ(Await(start), (YearAndMonthPicker::YearAndMonth{1930, 12}));
}

TEST_F(Pickers, AYearWithoutAMonthIsNone)
{
    const auto start = YearAndMonthPicker::ShowAndSelectAsync();
    app.Settle();
    Turn("scroller[0]", 1);
    EXPECT_EQ(app.Text("scroller[0]/pickedItem"), QString::number(DateTime::Now().Year()));
    TapBackdrop();

    EXPECT_EQ(Await(start), std::nullopt);
}

TEST_F(Pickers, AShowThatIsReplacedOrHiddenIsCancelledAndOneDuringTheHidingStays)
{
    const auto replaced = TimeRangePicker::ShowAndSelectAsync();
    // Shown while the time picker is still up, so the earlier task is cancelled although its
    // picker was of another kind.
    const auto hidden = GameCodePicker::ShowAndPickAsync();
    app.Settle();
    EXPECT_THROW(Await(replaced), OperationCanceled);

    Forget(ui::WheelPicker::Hide());
    // Comes before the hiding has settled. The hidden task is cancelled, but the end of that
    // hiding must not close the new picker.
    const auto closedBySignOut = GameCodePicker::ShowAndPickAsync();
    app.Settle();
    EXPECT_THROW(Await(hidden), OperationCanceled);
    EXPECT_TRUE(app.IsShown("PanelWheelPicker"));

    ui::Panels().CloseGlobalScreens();
    app.Settle();
    EXPECT_THROW(Await(closedBySignOut), OperationCanceled);
}

} // namespace
} // namespace kemu::test
