/*
 * Drives three statistics screens through one opening sequence in RatingPanel::OnOpen. It takes
 * the player and the scale, asks the subclass for its figure through Read, publishes the figure
 * with its ring and gap, and last starts the subclass's LoadAsync. The 01 and Cricket screens load
 * today's games into a bar chart and drop them when hidden; the overall screen loads figures of
 * the latest 30 games and keeps them until another player opens it. All loads report through the
 * shared `_load`, which Reload also uses for a retry.
 */
#include "ui/screens/playdata/stats/RatingPanels.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Numbers.h"
#include "requests/Fetch.h"
#include "requests/playdata/ActivityRequests.h"
#include "requests/playdata/Latest30GamesRequests.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/AnalysisParams.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/StatsScale.h"
#include "ui/screens/playdata/calendar/PanelCalendarParam.h"
#include "ui/screens/playdata/charts/Latest30Panels.h"
#include "ui/screens/playdata/stats/PanelRankList.h"

#include <algorithm>

namespace kemu::ui {
namespace {

namespace Cache = application::ApplicationMemoryCache;
using domain::StatsType;

/// The day's bars go with the screen, and with them all that stood for the day: a later opening shows the
/// spinner while it loads and, when that fails, the failed notice with its retry, never an empty day under
/// the former borderline.
void ForgetToday(ActivityChart& chart, LoadStatus& load)
{
    chart.Clear();
    load.Reset();
}

} // namespace

// A value of 57.5 in a row that ends at 60 gives "2.50", and 60.2 in the same row gives "0.00".
// `NoLimit` is a marker and no real bound, so it has to be caught before the subtraction.
QString RatingPanel::Gap(float value, float rowMax)
{
    if (rowMax == domain::RankTableRow::NoLimit) {
        return FormatFixed(0.0, 2);
    }
    return FormatFixed(std::max(rowMax - value, 0.0F), 2);
}

RatingPanel::RatingPanel(std::shared_ptr<PlayerRankCircleModel> rankCircle, domain::CalendarType calendar)
    : _rankCircle(std::move(rankCircle))
    , _calendar(calendar)
{}

void RatingPanel::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void RatingPanel::OpenCalendar() const
{
    Forget(Panels().OpenAsGlobalAsync(PanelCalendarParam{.CalendarType = _calendar}, Transitions::SlideUp));
}

void RatingPanel::OnOpen(const PanelParam& /*param*/)
{
    // The player and the scale are stored before anything else, since the subclasses' LoadAsync
    // and OpenAnalysis read them later through Scale and CurrentPlayer.
    _player = Cache::CurrentPlayer();
    storage::PPDefaultStatsRepository repository;
    _statsType = _player->GetDefaultStats(repository);
    SetIs100(Uses100(_statsType));

    const Figure figure = Read(*_player, _statsType);
    _rankCircle->Bind(figure.Rank, figure.Value, Uses100(_statsType));
    SetValue(figure.Text);
    SetValueTitle(figure.Title);
    SetNextLevDifference(Gap(figure.Value, figure.RowMax));
    // The load comes last: it picks its lists by the scale set above.
    Reload();
}

Panel01Game::Panel01Game() : RatingPanel(MakeViewModel<Player01RankCircle>(), domain::CalendarType::ZeroOne)
{}

void Panel01Game::OpenLatest30()
{
    Forget(Panels().OpenAsGlobalAsync(PanelChart01::PanelName, PanelChart01::SlideUpAnimationName));
}

void Panel01Game::OpenAnalysis() const
{
    // This is the player kept by the last opening, not a new read from the cache, so the analysis
    // is of the same player as the figure on show.
    Forget(Panels().OpenAsGlobalAsync(PanelAnalysis01Param{.Player = CurrentPlayer()}, Transitions::SlideUp));
}

// Rank, value and text belong to one scale and have to be switched together. The rank comes from
// the stats, whereas `RowMax` is looked up in the rank table by the value.
RatingPanel::Figure Panel01Game::Read(const domain::Player& player, StatsType scale) const
{
    const domain::ZeroOneStats& stats = Require(player.ZeroOneStats);
    const float value = Uses100(scale) ? stats.PPD : stats.PPR;
    return {.Rank = Uses100(scale) ? stats.Rank100 : stats.Rank80,
            .Value = value,
            .Text = FormatFixed(value, 2),
            .Title = Uses100(scale) ? u"PPD"_s : u"PPR"_s,
            .RowMax = domain::RankTableOf(scale).FindByZeroOneStats(value).ZeroOneStatsRange.Max};
}

Task<> Panel01Game::LoadAsync()
{
    // The scope lives in the coroutine's frame, so it lasts across the `co_await` until the load
    // ends, with or without an answer.
    const PanelUtility::LoadingScope loading;
    const bool is100 = Uses100(Scale());
    // Tells Track which answer counts as empty. Only the list of the scale on show matters: on the
    // 100 scale an empty PPD list means no games, whatever the PPR list holds.
    const auto noGames = [is100](const domain::ZeroOnePortal& portal) {
        return (is100 ? portal.TodayPPD100List : portal.TodayPPR80List).empty();
    };
    if (const auto portal = co_await _load->Track(
            requests::FetchAsync(std::make_shared<requests::GetZeroOneActivity>()), noGames)) {
        _activityChart->Bind01(is100 ? portal->TodayPPD100List : portal->TodayPPR80List,
                               portal->PPRBorderline, portal->PPDBorderline, Scale());
    }
}

void Panel01Game::OnHidden()
{
    // OnOpen reloads each time, so the next opening fills the chart again.
    ForgetToday(*_activityChart, *_load);
}

PanelCricket::PanelCricket() : RatingPanel(MakeViewModel<PlayerCRRankCircle>(), domain::CalendarType::Cricket)
{}

void PanelCricket::OpenLatest30()
{
    Forget(Panels().OpenAsGlobalAsync(PanelChartCR::PanelName, PanelChartCR::SlideUpAnimationName));
}

void PanelCricket::OpenAnalysis() const
{
    Forget(Panels().OpenAsGlobalAsync(PanelAnalysisCricketParam{.Player = CurrentPlayer()},
                                      PanelAnalysisCricketParam::SlideUpAnimationName));
}

// Both scales share the title "MPR", and the text tells them apart: 2.5 reads "2.50" on the 80
// scale, while the 100 scale uses the shortest form.
RatingPanel::Figure PanelCricket::Read(const domain::Player& player, StatsType scale) const
{
    const domain::CRStats& stats = Require(player.CRStats);
    const float value = Uses100(scale) ? stats.Mpr100 : stats.Mpr80;
    return {.Rank = Uses100(scale) ? stats.Rank100 : stats.Rank80,
            .Value = value,
            .Text = Uses100(scale) ? FormatShortest(value) : FormatFixed(value, 2),
            .Title = u"MPR"_s,
            .RowMax = domain::RankTableOf(scale).FindByCRStats(value).CRStatsRange.Max};
}

Task<> PanelCricket::LoadAsync()
{
    const PanelUtility::LoadingScope loading;
    const bool is100 = Uses100(Scale());
    const auto noGames = [is100](const domain::CricketPortal& portal) {
        return (is100 ? portal.TodayMPR100List : portal.TodayMPR80List).empty();
    };
    if (auto portal = co_await _load->Track(
            requests::FetchAsync(std::make_shared<requests::GetCricketActivity>()), noGames)) {
        // The answer moves into the member, which outlives this coroutine. After the move
        // `*portal` must not be read, so the chart is bound from the member's lists.
        _cricketPortal = std::move(*portal);
        _activityChart->BindCR(is100 ? _cricketPortal.TodayMPR100List : _cricketPortal.TodayMPR80List,
                               _cricketPortal.MPR80Borderline, _cricketPortal.MPR100Borderline, Scale());
    }
}

void PanelCricket::OnHidden()
{
    ForgetToday(*_activityChart, *_load);
}

PanelRating::PanelRating()
    : RatingPanel(MakeViewModel<PlayerOverallRankCircle>(), domain::CalendarType::Overall)
{}

void PanelRating::OpenRankList()
{
    Forget(Panels().OpenAsync(PanelRankList::PanelName, Transitions::SlideUp));
}

void PanelRating::OnOpen(const PanelParam& param)
{
    const domain::PlayerPtr player = Cache::CurrentPlayer();
    // When the same player opens the screen again, the earlier charts and averages stay on show
    // until the new answer is bound.
    if (Assign(_playerId, player->ID)) {
        // No chart of another player stays on show.
        _zeroOneChart->Clear();
        _cricketChart->Clear();
        SetZeroOneAverage({});
        SetCricketAverage({});
        _load->Reset();
    }
    SetPlayer({player});
    // The base goes last because it ends by starting the load; the clearing and the reset above
    // would otherwise fall on a load already under way.
    RatingPanel::OnOpen(param);
}

// The title stays empty, so of the three screens this one shows its figure without a name.
RatingPanel::Figure PanelRating::Read(const domain::Player& player, StatsType scale) const
{
    const domain::OverallStats& stats = Require(player.OverallStats);
    const float value = Uses100(scale) ? stats.Rating100 : stats.Rating80;
    return {.Rank = Uses100(scale) ? stats.Rank100 : stats.Rank80,
            .Value = value,
            .Text = Uses100(scale) ? FormatShortest(value) : FormatFixed(value, 2),
            .Title = {},
            .RowMax = domain::RankTableOf(scale).FindByOverAllStats(value).OverAllStatsRange.Max};
}

Task<> PanelRating::LoadAsync()
{
    // Track gets no test for an empty answer here, unlike in the other two screens.
    const PanelUtility::LoadingScope loading;
    // A player without games sees both charts with their points at 0, as anyone else's.
    if (const auto stats = co_await _load->Track(
            requests::FetchAsync(std::make_shared<requests::GetOverallLatest30GamesStats>()))) {
        Bind(*stats);
    }
}

void PanelRating::Bind(const domain::LatestOverall30GamesStats& stats)
{
    // The scale is the one set by the last opening, or the 80 scale before the first. It picks
    // averages, titles and chart points together, so that a chart never stands under the other
    // scale's average. An average of 2.5 reads "2.5" on the 100 scale and "2.50" on the 80 scale.
    const bool is100 = Uses100(Scale());
    SetZeroOneAverage(is100 ? FormatFixed(stats.AveragePPD(), 1) : FormatFixed(stats.AveragePPR(), 2));
    SetZeroOneTitle(is100 ? u"PPD"_s : u"PPR"_s);
    SetCricketAverage(is100 ? FormatFixed(stats.AverageMPR100(), 1) : FormatFixed(stats.AverageMPR80(), 2));
    SetCricketTitle(u"MPR"_s);
    _zeroOneChart->Set(is100 ? stats.AllPPD() : stats.AllPPR());
    _cricketChart->Set(is100 ? stats.AllMPR100() : stats.AllMPR80());
}

} // namespace kemu::ui
