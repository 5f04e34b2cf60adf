/*
 * Fills two award tables for the current player. Blank puts in rows that carry names only, so both
 * tables have their full length before a count arrives; LoadAsync then fetches the counts and Bind
 * writes them in the same order of names. The player id kept from the last opening decides whether
 * earlier counts stay on show during a reload or give way to blank rows first.
 */
#include "ui/screens/playdata/stats/PanelAward.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Checked.h"
#include "requests/Fetch.h"
#include "requests/playdata/SummaryRequests.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {
namespace {

// Names and counts are matched by index, and the result has `Count` rows in any case. `today`
// alone decides whether counts are written, so a caller that passes it must pass `month` and
// `total` as well.
template <std::size_t Count>
std::vector<AwardRow> Rows(const std::array<QLatin1StringView, Count>& names,
                           const std::vector<int>* today = nullptr, const std::vector<int>* month = nullptr,
                           const std::vector<int>* total = nullptr)
{
    std::vector<AwardRow> rows;
    for (std::size_t i = 0; i < Count; ++i) {
        AwardRow row{.Name = names[i]};
        if (today) {
            row.Today = QString::number(At(*today, i));
            row.Month = QString::number(At(*month, i));
            row.Total = QString::number(At(*total, i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

PanelAward::PanelAward()
{
    Blank();
}

void PanelAward::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void PanelAward::OnOpen(const PanelParam& /*param*/)
{
    if (Assign(_playerId, application::ApplicationMemoryCache::CurrentPlayer()->ID)) {
        Blank();
        _load->Reset();
    }
    Reload();
}

void PanelAward::Bind(const domain::AwardsAnalysis& awards)
{
    using domain::PlayDataAnalysis;
    _movieAwards->Update(Rows(PlayDataAnalysis::MovieAwardNameList, &awards.TodayMovieAwardsList,
                              &awards.MonthMovieAwardsList, &awards.TotalMovieAwardsList));
    _hitAwards->Update(Rows(PlayDataAnalysis::HitAwardNameList, &awards.TodayHitAwardsList,
                            &awards.MonthHitAwardsList, &awards.TotalHitAwardsList));
}

Task<> PanelAward::LoadAsync()
{
    const PanelUtility::LoadingScope loading;
    // An answer without a value leaves the tables as they stand: names only after a change of
    // player, otherwise the counts of the load before.
    if (const auto awards =
            co_await _load->Track(requests::FetchAsync(std::make_shared<requests::GetAwardsAnalysis>()))) {
        Bind(*awards);
    }
}

void PanelAward::Blank()
{
    _movieAwards->Reset(Rows(domain::PlayDataAnalysis::MovieAwardNameList));
    _hitAwards->Reset(Rows(domain::PlayDataAnalysis::HitAwardNameList));
}

} // namespace kemu::ui
