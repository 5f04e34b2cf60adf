/*
 * Covers three helpers for view models: a guard that tells the latest load from outdated ones,
 * callbacks bound to a view model's lifetime, and a list model that exposes the properties of its
 * rows to QML delegates. The callback test advances the clock by hand to decide when a suspended
 * method goes on.
 */
#include "ui/navigation/viewmodel/ViewModel.h"

#include "support/ui/QmlWindow.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/RowModel.h"

namespace kemu::test {
namespace {

TEST(LatestLoad, OnlyTheLatestUncancelledLoadMayDraw)
{
    ui::LatestLoad loads;
    const auto first = loads.Begin();
    const auto second = loads.Begin();
    EXPECT_FALSE(first.IsLatest());
    EXPECT_TRUE(second.IsLatest());

    // Cancelling signals the stop token of the load under way, and a load begun afterwards counts
    // as the latest again.
    loads.Cancel();
    EXPECT_TRUE(second.Token().stop_requested());
    EXPECT_TRUE(loads.Begin().IsLatest());
}

// Adds only after a frame has passed, which leaves a gap in which its owner can let go of it.
// `Sum` is not owned and has to outlive the object.
struct Adder : ui::ViewModel
{
    explicit Adder(int* sum) : Sum(sum) {}

    Task<> AddSoon(int number)
    {
        co_await NextFrame();
        *Sum += number;
    }

    int* Sum;
};

TEST(ViewModel, ACallbackRunsToItsEndOrNotAtAll)
{
    int sum = 0;
    auto adder = ui::MakeViewModel<Adder>(&sum);
    const std::function<void(int)> add = ui::Callback(adder.get(), &Adder::AddSoon);

    add(1);
    // The first call is now suspended in NextFrame. It must still add its 1, while the call made
    // after this point must do nothing: a sum of 0 would mean it was cut off, 11 that the second
    // one ran.
    adder.reset();
    AdvanceClock(0ms);
    add(10);
    AdvanceClock(0ms);

    EXPECT_EQ(sum, 1);
}

TEST(RowModel, DelegatesFollowThePropertiesOfTheirRows)
{
    // Any gadget serves as a row.
    const auto row = [](qreal x) { return QEventPoint(0, QEventPoint::Pressed, {x, 0}, {}); };
    // Declared before the window, so that it outlives the QML that holds a bare pointer to it.
    ui::RowModel<QEventPoint> rows;
    rows.Reset({row(1), row(2)});
    QmlWindow window(R"(Item {
        id: root
        required property var rows
        objectName: "root"
        Text { text: root.rows.count + " rows" }
        Repeater { model: root.rows; Text { required property point scenePosition; text: scenePosition.x } }
    })",
                     {{u"rows"_s, QVariant::fromValue<QObject*>(&rows)}});

    // Both changes come after the delegates exist, so the texts are right only if the model
    // notifies them.
    rows.Append(row(3));
    rows.Replace(0, row(9));

    EXPECT_THAT(window.Texts("root"), testing::ElementsAre(u"3 rows"_s, u"9"_s, u"2"_s, u"3"_s));
    // Three rows allow the indexes 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(rows.Replace(3, row(0)), ArgumentOutOfRange);
}

} // namespace
} // namespace kemu::test
