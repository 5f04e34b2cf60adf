/*
 * Builds the list of days by asking for one day at a time and following the previous date in each
 * answer. OnOpen clears the state and calls Retry, which stops the former chain and starts a new
 * one through GetData and LoadDays. Rows reach the list through Show, which also works out the
 * dimming. A click fetches a day's matches the first time and afterwards only opens or closes it.
 */
#include "ui/screens/records/friend/PanelFriendMatchHistoryList.h"

#include "application/Errors.h"
#include "requests/Fetch.h"
#include "requests/match/MatchHistoryRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {
namespace {

using domain::HistoryGameType;

QString TitleOf(HistoryGameType type)
{
    switch (type) {
    case HistoryGameType::ZeroOne:
        return u"01 Match History"_s;
    case HistoryGameType::Cricket:
        return u"Cricket Match History"_s;
    case HistoryGameType::Medley:
        return u"Medley Match History"_s;
    case HistoryGameType::None:
        break;
    }
    return {};
}

} // namespace

void PanelFriendMatchHistoryList::OnOpen(const PanelParam& param)
{
    if (const auto* opening = param.As<Param>()) {
        _shown = opening->Player;
        _gameType = opening->GameType;
    }
    if (!_shown) {
        throw InvalidPanelParameter();
    }
    // A game type without a title leaves the present title in place.
    if (const QString title = TitleOf(_gameType); !title.isEmpty()) {
        SetTitle(title);
    }
    // LoadDays adds to the rows that it finds, so the days of the former opening have to go before
    // the chain starts.
    _days.Reset();
    _load->Reset();
    Retry();
}

void PanelFriendMatchHistoryList::Retry()
{
    _chain.request_stop();
    // A stop source that has been stopped stays stopped; without a fresh one the new chain's token
    // would be stopped from the start.
    _chain = {};
    Forget(GetData(_chain.get_token()));
}

Task<> PanelFriendMatchHistoryList::GetData(std::stop_token token)
{
    co_await _load->Track(LoadDays(std::move(token)), [](int days) { return days == 0; });
}

Task<int> PanelFriendMatchHistoryList::LoadDays(std::stop_token token)
{
    std::optional<DateTime> time = DateTime::UtcNow();
    // Days without matches use up requests too: if 12 of 30 answers hold matches, 12 rows are
    // shown and the chain ends. It ends sooner when an answer names no previous date.
    for (int requests = 0; requests < MaxRequests && time; ++requests) {
        const auto day = co_await requests::FetchAsync(
            std::make_shared<requests::MatchesHistoryPortal>(_shown->ID, time, _gameType), token);
        // Whoever stopped the chain has superseded its load.
        if (token.stop_requested()) {
            co_return 0;
        }
        if (!day.IsEmpty()) {
            auto rows = _days.Rows();
            rows.emplace_back(day);
            Show(std::move(rows));
        }
        time = day.PreviousDate ? std::optional(DayOnly(*day.PreviousDate)) : std::nullopt;
    }
    co_return static_cast<int>(_days.Rows().size());
}

void PanelFriendMatchHistoryList::Show(std::vector<MatchHistoryDayRow> rows)
{
    // Worked out anew over all the rows, so a day that arrives while another is open is dimmed at
    // once.
    const bool anyOpen = std::ranges::any_of(rows, &MatchHistoryDayRow::IsExpanded);
    for (auto& row : rows) {
        row.IsDimmed = anyOpen && !row.IsExpanded;
    }
    _days.Update(std::move(rows));
    if (!_days.Rows().empty()) {
        // The first row ends the loading display, although the chain may still be fetching older
        // days.
        _load->Show(false);
    }
}

Task<> PanelFriendMatchHistoryList::ItemClickAsync(int dataIndex)
{
    // Works on a copy, because the list may change during the request. The day is then looked up
    // again by its time, and the answer is dropped if the day has gone.
    MatchHistoryDayRow row = At(_days.Rows(), dataIndex);
    if (!row.IsExpanded && !row.HasMatches()) {
        const PanelUtility::LoadingScope loading;
        row.SetMatches(co_await requests::FetchAsync(std::make_shared<requests::MatchesHistoryList>(
            row.Day.MatchesIdList.value_or(std::vector<QString>()))));
    }
    auto rows = _days.Rows();
    const auto same = std::ranges::find_if(
        rows, [&row](const MatchHistoryDayRow& shown) { return shown.Day.GameTime == row.Day.GameTime; });
    if (same == rows.end()) {
        co_return;
    }
    same->MatchHistory = row.MatchHistory;
    same->MatchRows = row.MatchRows;
    // A day whose matches are all unfinished stays closed.
    same->IsExpanded = !row.IsExpanded && !row.MatchHistory->MatchesList.empty();
    Show(std::move(rows));
}

Task<> PanelFriendMatchHistoryList::GetMatchData(QString matchId)
{
    const PanelUtility::LoadingScope loading;
    auto match =
        co_await requests::FetchAsync(std::make_shared<requests::MatchesHistoryDetail>(std::move(matchId)));
    co_await Panels().OpenAsync(
        MatchHistoryDetailParam{.MatchInfo = std::move(match), .IsDashBoardMatchHistory = false},
        Transitions::SlideUp, PanelOpenOption::Replace);
}

void PanelFriendMatchHistoryList::Back()
{
    // Back ends the chain without a word.
    _chain.request_stop();
    // Cleared only after the stop, so that the ended chain does not put rows back.
    _load->Reset();
    _days.Reset();
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
