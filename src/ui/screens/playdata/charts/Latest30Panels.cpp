/*
 * Loads and shows the figures of a player's latest 30 games, for 01 and for Cricket. Opening
 * settles the player and the scale first and then reloads; the subclass's coroutine fetches the
 * stats, picks the figures of that scale and hands them to Show, which sets the average, the texts
 * and the rising chart. The load status tracks each request, and only a result that arrives
 * replaces what is on show.
 */
#include "ui/screens/playdata/charts/Latest30Panels.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Numbers.h"
#include "requests/Fetch.h"
#include "requests/playdata/Latest30GamesRequests.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/StatsScale.h"

#include <algorithm>

namespace kemu::ui {
void Latest30Panel::Back() const
{
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

void Latest30Panel::Reload()
{
    _chart->StopRise();
    Forget(LoadLatest30GameStats());
}

void Latest30Panel::UpdateChartWithAnimation(const std::vector<float>& values)
{
    QStringList texts;
    for (const float value : values) {
        texts.append(FormatFixed(value, 2));
    }
    SetLatest30StatsValues(std::move(texts));
    // The duration property is in seconds and the chart takes milliseconds, so 1 becomes 1000 and
    // 0.25 becomes 250.
    _chart->Rise(values, std::chrono::milliseconds(qRound64(_chartAnimationDuration * 1000)),
                 _chartAnimationEasing);
}

void Latest30Panel::OnOpen(const PanelParam& /*param*/)
{
    const domain::PlayerPtr player = application::ApplicationMemoryCache::CurrentPlayer();
    if (Assign(_playerId, player->ID)) {
        // Neither a failed load nor one under way leaves another player's games on show.
        Clear();
    }
    storage::PPDefaultStatsRepository repository;
    // The scale has to be stored before Reload, because the load reads it as it starts.
    _statsType = player->GetDefaultStats(repository);
    SetIs100(Uses100(_statsType));
    Reload();
}

void Latest30Panel::Show(float average, const std::vector<float>& values)
{
    SetStatsAverage(FormatFixed(average, 2));
    UpdateChartWithAnimation(values);
}

void Latest30Panel::Clear()
{
    // The load status is reset along with the figures, so the panel starts blank for the new
    // player.
    _load->Reset();
    _chart->Clear();
    SetLatest30StatsValues({});
    SetStatsAverage({});
}

Task<> PanelChart01::LoadLatest30GameStats()
{
    const PanelUtility::LoadingScope loading;
    // Taken before the wait, so the figures and the title below agree with each other even if the
    // panel's scale changes while the request is under way.
    const bool is100 = Uses100(Scale());
    if (const auto stats = co_await _load->Track(
            requests::FetchAsync(std::make_shared<requests::Get01Latest30GamesStats>(PlayerId())))) {
        if (is100) {
            Show(stats->AveragePPD(), stats->AllPPD());
        } else {
            Show(stats->AveragePPR(), stats->AllPPR());
        }
        // Set only after a result, so the title changes together with the figures it names.
        SetPprTitle(is100 ? u"PPD average"_s : u"PPR average"_s);
    }
}

Task<> PanelChartCR::LoadLatest30GameStats()
{
    // Lives in the coroutine's frame, so the loading display lasts across the wait and ends on
    // every way out.
    const PanelUtility::LoadingScope loading;
    const bool is100 = Uses100(Scale());
    if (const auto stats = co_await _load->Track(
            requests::FetchAsync(std::make_shared<requests::GetCRLatest30GamesStats>(PlayerId())))) {
        if (is100) {
            Show(stats->AverageMPR100(), stats->AllMPR100());
        } else {
            Show(stats->AverageMPR80(), stats->AllMPR80());
        }
    }
}

} // namespace kemu::ui
