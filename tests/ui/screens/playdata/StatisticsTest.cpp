/*
 * Covers the charts and panels of the statistics screen: bar heights, number texts, the animated
 * line chart and the explanation toggles. Most tests call a view model or a static function
 * directly. The line chart is moved by advancing the shared FrameClock by hand, so its values can
 * be worked out exactly. The toggles need a QML window, because they register and leave as their
 * items come and go.
 */
#include "platform/FrameClock.h"
#include "support/ui/QmlWindow.h"
#include "ui/screens/playdata/activity/ActivityChart.h"
#include "ui/screens/playdata/charts/LineChart.h"
#include "ui/screens/playdata/charts/LineChartModel.h"
#include "ui/screens/playdata/stats/GlyphsetToggle.h"
#include "ui/screens/playdata/stats/PanelRankList.h"
#include "ui/screens/playdata/stats/RatingPanels.h"

namespace kemu::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using ui::ActivityChart;
using ui::ChartBarRow;

const std::vector<ChartBarRow>& Bars(const ActivityChart& chart)
{
    return chart.BarRows();
}

TEST(ActivityChart, BarsRunFromTheBorderlineToTheFarthestGameOfTheirSide)
{
    const auto chart = ui::MakeViewModel<ActivityChart>();
    // The 50 is the borderline of the 80 scale and the 18 that of the 100 scale; the last argument
    // picks which one is used.
    chart->Bind01({40, 55, 60}, 50, 18, domain::StatsType::Use80);

    const auto& bars = Bars(*chart);
    ASSERT_EQ(bars.size(), 3U);
    EXPECT_FALSE(bars[0].IsUp);
    EXPECT_EQ(bars[0].Height, 65);
    // Each side is scaled by its own farthest game. Upwards that is 60, so 55 gets (55 - 50) / (60
    // - 50) * 65 = 32.5; downwards 40 stands alone and gets the full 65.
    EXPECT_NEAR(bars[1].Height, 32.5, 0.01);
    EXPECT_EQ(bars[2].Height, 65);
    EXPECT_EQ(bars[0].Label + bars[1].Label + bars[2].Label, u"321"_s) << "The first game has the count.";
    EXPECT_EQ(chart->Average(), u"50.00"_s);

    chart->Bind01({}, 50, 18.125, domain::StatsType::Use100);
    EXPECT_TRUE(Bars(*chart).empty());
    EXPECT_EQ(chart->Average(), u"18.13"_s);
}

TEST(ActivityChart, AGameOnTheBorderlineIsASmallUpBar)
{
    struct Case
    {
        double Value, Borderline, Farthest;
        float Height;
    };
    // Where farthest and borderline are both 50 the span is zero, and the minimum must come out
    // rather than a division by zero. 50.001 would be 0.0065 high and is raised to the minimum as
    // well.
    for (const auto [v, b, e, height] :
         {Case{50, 50, 60, ActivityChart::MinimumHeight}, Case{50, 50, 50, ActivityChart::MinimumHeight},
          Case{55, 50, 60, 32.5F}, Case{50.001, 50, 60, ActivityChart::MinimumHeight}}) {
        EXPECT_NEAR(ActivityChart::BarHeight(v, b, e), height, 0.01) << v << " " << b << " " << e;
    }

    const auto chart = ui::MakeViewModel<ActivityChart>();
    chart->BindCR({2, 2}, 2, 3, domain::StatsType::Use80);
    for (const ChartBarRow& bar : Bars(*chart)) {
        EXPECT_TRUE(bar.IsUp) << "A tie counts as up.";
        EXPECT_EQ(bar.Height, ActivityChart::MinimumHeight);
    }
}

TEST(ActivityChart, ATappedBarShowsItsValueUntilTheBarsScroll)
{
    const auto chart = ui::MakeViewModel<ActivityChart>();
    chart->Bind01({40, 55.5}, 50, 0, domain::StatsType::Use80);
    chart->ScrolledTo({0, 0});
    chart->ItemClick(1);
    EXPECT_EQ(chart->ShownBar(), 1);
    EXPECT_EQ(chart->ShownValue(), u"55.50"_s);

    // The distance is hypot(6, 8) = 10, measured from where the bars stood at the tap. The next
    // position is 11 from there and hides the value, though it is only about 9.4 from this one.
    chart->ScrolledTo({6, 8});
    EXPECT_EQ(chart->ShownBar(), 1) << "10 points is not yet farther.";
    chart->ScrolledTo({11, 0});
    EXPECT_EQ(chart->ShownBar(), -1);
    EXPECT_THROW(chart->ItemClick(2), ArgumentOutOfRange);
}

TEST(RatingPanel, TheGapRunsToTheTopOfTheRankAndNeverBelowZero)
{
    using ui::RatingPanel;
    EXPECT_EQ(RatingPanel::Gap(12.3F, 12.99F), u"0.69"_s);
    // The rating is above the row's end of 44.99, so the difference is negative and is held at
    // zero.
    EXPECT_EQ(RatingPanel::Gap(44.994F, 44.99F), u"0.00"_s) << "Rounded into the row, yet above its end.";
    EXPECT_EQ(RatingPanel::Gap(150, domain::RankTableRow::NoLimit), u"0.00"_s);
}

TEST(PanelRankList, TheTopRowIsOpenEnded)
{
    using ui::PanelRankList;
    EXPECT_EQ(PanelRankList::RangeText({142, domain::RankTableRow::NoLimit}), u"142.00-"_s);
    EXPECT_EQ(PanelRankList::RangeText({4.25F, 4.49F}), u"4.25-4.49"_s);
}

TEST(LineChart, EntriesRiseAtOneSpeedFromTheRightEnd)
{
    const auto chart = ui::MakeViewModel<ui::LineChartModel>();
    // Values are given newest place last on the axis reversed: the first, 40, ends up at the
    // right. The speed is set by the largest value, here 40 a second, and an entry stops when it
    // reaches its own value.
    chart->Rise({40, 20, 10, 0}, 1s, QEasingCurve::Linear);
    EXPECT_THAT(chart->Entries(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(chart->Maximum(), 40);

    // Sixteen frames.
    FrameClock::Instance().Advance(256ms);
    // After 0.256 s the common height is 40 * 0.256 = 10.24. The entry for 10 has stopped, while
    // those for 20 and 40 are both still at 10.24.
    EXPECT_THAT(chart->Entries(), ElementsAre(0, 10, DoubleNear(10.24, 0.01), DoubleNear(10.24, 0.01)))
        << "The 10 arrived after a quarter of the time, the others are on their way.";
    FrameClock::Instance().Advance(256ms);
    EXPECT_THAT(chart->Entries(), ElementsAre(0, 10, 20, DoubleNear(20.48, 0.01)));
    chart->StopRise();
    FrameClock::Instance().Advance(1s);
    EXPECT_THAT(chart->Entries(), ElementsAre(0, 10, 20, DoubleNear(20.48, 0.01)))
        << "A stopped rise writes no more.";

    chart->Rise({40}, 1s);
    chart->Rise({4}, 1s);
    // One frame beyond the duration makes sure that the rise has ended. If the first rise were
    // still writing, 40 would turn up here.
    FrameClock::Instance().Advance(1s + FrameClock::FrameInterval);
    EXPECT_THAT(chart->Entries(), ElementsAre(4)) << "A later rise replaces the earlier.";
    EXPECT_FALSE(chart->Rising());

    chart->Set({1, 2});
    EXPECT_THAT(chart->Entries(), ElementsAre(2, 1));
}

TEST(LineChart, AFinishedRiseStandsWhereItWouldHaveArrived)
{
    const auto chart = ui::MakeViewModel<ui::LineChartModel>();
    chart->Rise({40, 20, 0}, 1s, QEasingCurve::Linear);
    FrameClock::Instance().Advance(256ms);
    chart->FinishRise();
    EXPECT_THAT(chart->Entries(), ElementsAre(0, 20, 40));
    EXPECT_FALSE(chart->Rising());
    FrameClock::Instance().Advance(1s);
    EXPECT_THAT(chart->Entries(), ElementsAre(0, 20, 40)) << "The rise writes no more.";

    chart->Set({5});
    // Finishing must not bring back the targets of the rise that ended before Set.
    chart->FinishRise();
    EXPECT_THAT(chart->Entries(), ElementsAre(5)) << "Without a rise under way nothing moves.";
}

TEST(LineChart, TheScaleIsRoundedUpToARoundStep)
{
    // 8.01 lies just over 8 and goes to 10, and 120.31 goes to 160. Zero and a negative maximum
    // still give 4, so the axis keeps a height to divide by.
    for (const auto [maximum, top] : std::vector<std::pair<qreal, qreal>>{
             {0, 4}, {3.19, 4}, {96.17, 100}, {120.31, 160}, {2.5, 4}, {8.01, 10}, {-1, 4}}) {
        EXPECT_EQ(ui::LineChart::ScaleTop(maximum), top) << maximum;
    }
}

TEST(GlyphsetToggle, OneExplanationIsOpenAmongTheTogglesOfTheMoment)
{
    QmlWindow window(R"(
        import Kemu.Screens.PlayData
        Column {
            function add() { toggles.append({ name: "c" }) }
            function removeFirst() { toggles.remove(0) }
            ListModel {
                id: toggles
                ListElement { name: "a" }
                ListElement { name: "b" }
            }
            Repeater {
                model: toggles
                GlyphsetToggle { width: 10; height: 10 }
            }
        })");
    // Looks the toggle up anew at each call, because adding and removing shifts the indices and a
    // kept pointer could outlive its item.
    const auto toggle = [](std::size_t index) { return At(ui::GlyphsetToggle::All(), index); };
    const auto call = [&](const char* function) {
        QMetaObject::invokeMethod(&window.Root(), function);
        window.Settle();
    };
    toggle(0)->Toggle();
    EXPECT_TRUE(toggle(0)->IsShown());

    call("add");
    ASSERT_EQ(ui::GlyphsetToggle::All().size(), 3U);
    toggle(2)->Toggle();
    EXPECT_FALSE(toggle(0)->IsShown()) << "A toggle made after the first frame counts.";
    EXPECT_TRUE(toggle(2)->IsShown());

    call("removeFirst");
    ASSERT_EQ(ui::GlyphsetToggle::All().size(), 2U) << "One destroyed is gone.";
    // With the first toggle gone, the open one has moved from index 2 to 1. Opening the new first
    // toggle has to close it.
    toggle(0)->Toggle();
    EXPECT_FALSE(toggle(1)->IsShown());
    toggle(0)->Toggle();
    EXPECT_FALSE(toggle(0)->IsShown()) << "A second tap closes it.";

    toggle(0)->Toggle();
    toggle(1)->setVisible(false);
    EXPECT_FALSE(toggle(0)->IsShown()) << "A toggle that is hidden closes every explanation.";
}

} // namespace
} // namespace kemu::test
