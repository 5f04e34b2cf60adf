/*
 * Shows the match history of one game type at a time, with an in-memory cache between the requests
 * and the list. GetData runs a chain of day requests and saves the days that hold matches; Reload
 * rebuilds the rows from the cache if that type is still on show. ShowOpenDay then derives the
 * open and dimmed states from `_openDay`. `_chains` allows one running chain for each type,
 * `_checkIds` counts the days found, and `_generation` cuts off chains begun for a former player.
 */
#include "ui/screens/records/history/PanelDashBoardMatchHistoryList.h"

#include "application/SessionEvents.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Network.h"
#include "requests/Fetch.h"
#include "requests/match/MatchHistoryRequests.h"
#include "storage/caches/InMemoryDashBoardMatchHistoryRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {
namespace {

using domain::HistoryGameType;

// Ignores the time of day: 09:00 and 21:30 on 7 March match. Two missing dates do not, so a row
// without a time is never taken for the open day.
bool IsSameDay(const std::optional<DateTime>& one, const std::optional<DateTime>& other)
{
    return one && other && one->ToQDate() == other->ToQDate();
}

/// Forgets a running chain however it ends.
class ChainGuard
{
public:
    // Keeps a reference, so the set has to outlive the guard.
    ChainGuard(std::set<HistoryGameType>& chains, HistoryGameType type) : _chains(chains), _type(type) {}
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
    ~ChainGuard() { _chains.erase(_type); }

private:
    std::set<HistoryGameType>& _chains;
    HistoryGameType _type;
};

} // namespace

PanelDashBoardMatchHistoryList::PanelDashBoardMatchHistoryList()
    : _gameType(static_cast<int>(HistoryGameType::ZeroOne))
    , _cache(storage::InMemoryDashBoardMatchHistoryRepository::Create())
{}

void PanelDashBoardMatchHistoryList::OnCreated()
{
    _playerChanged = application::SessionEvents::Instance().CurrentPlayerChanged.Subscribe(
        Callback(this, &PanelDashBoardMatchHistoryList::OnPlayerChanged));
}

void PanelDashBoardMatchHistoryList::OnPlayerChanged()
{
    // A chain waiting for its request compares this number afterwards and quits, so the answer for
    // the former player is not saved.
    ++_generation;
    _checkIds.clear();
    _openDay.reset();
    _days.Reset();
    _load->Reset();
}

void PanelDashBoardMatchHistoryList::OnOpen(const PanelParam& param)
{
    if (const auto* opening = param.As<Param>()) {
        SetGameType(static_cast<int>(opening->GameType));
    }
    // The only call with `isFirst` set: the chain may then end after one answer if a start for
    // older days is already stored.
    Forget(GetData(Shown(), DateTime::UtcNow(), true));
    Forget(InitItemList());
}

void PanelDashBoardMatchHistoryList::SelectTab(int gameType)
{
    if (gameType == GameType() || gameType < 0 || gameType > static_cast<int>(HistoryGameType::Medley)) {
        return;
    }
    SetGameType(gameType);
    _openDay.reset();
    // Shows what the cache holds for the new tab, while GetData below asks for the days from now
    // back.
    Forget(InitItemList());
    Forget(GetData(Shown(), DateTime::UtcNow(), false));
}

Task<> PanelDashBoardMatchHistoryList::InitItemList()
{
    // Holds keys instead of texts, so the title is looked up afresh at each call. None has no
    // entry, and the list is then left alone.
    static const std::map<HistoryGameType, QString> titles{
        {HistoryGameType::ZeroOne, LocalizeKey::Label::Match01History},
        {HistoryGameType::Cricket, LocalizeKey::Label::CricketMatchHistory},
        {HistoryGameType::Medley, LocalizeKey::Label::MedleyMatchHistory},
    };
    const auto title = titles.find(Shown());
    if (title == titles.end()) {
        co_return;
    }
    SetTitle(LocalizedString::Get(Table::Label, title->second));
    // Reload takes matches over from open rows by date alone. Without this reset, an open 01 day
    // could pass its matches to the Cricket day of the same date.
    _days.Reset();
    co_await Reload(Shown());
}

Task<> PanelDashBoardMatchHistoryList::GetData(HistoryType type, std::optional<DateTime> time, bool isFirst,
                                               std::optional<DateTime> start)
{
    // A second call for a type whose chain is still running does nothing.
    if (!_chains.insert(type).second) {
        co_return;
    }
    const ChainGuard guard(_chains, type);
    const int generation = _generation;
    while (true) {
        if (!Network::IsReachable()) {
            if (type == Shown()) {
                // Being offline is announced only when there is nothing to show; days already
                // listed stay.
                SetOffline(_days.Rows().empty());
                _load->Show(_days.Rows().empty());
            }
            break;
        }
        std::optional<domain::MatchesHistoryPortalData> day;
        // The failure is carried out of the handler because `co_await` is not allowed inside a
        // catch block, and the stored start has to be saved with one.
        std::exception_ptr failure;
        try {
            day = co_await requests::FetchAsync(
                std::make_shared<requests::MatchesHistoryPortal>(0, time, type));
        } catch (...) {
            failure = std::current_exception();
        }
        // Tested before the failure, so that an error from the former player's request is dropped
        // as well.
        if (generation != _generation) {
            co_return;
        }
        if (failure) {
            // Puts the start back before the error travels on, so the next pull can begin at the
            // same day.
            if (start) {
                co_await _cache->SavePreviousAsync(type, start);
            }
            if (type == Shown()) {
                _load->Fail();
            }
            std::rethrow_exception(failure);
        }
        // The start has served once its answer is there; a later failure in this chain must not
        // store it again.
        start.reset();
        SetOffline(false);

        bool done = false;
        if (!day->IsEmpty()) {
            co_await _cache->SaveAsync(type, *day);
            // Only days with matches count. The number outlives the chain and is set back by
            // LoadNextBatch, Back or a change of player.
            done = ++_checkIds[type] >= MaxCheckNum;
        }
        // After a change of tab the chain goes on filling the cache for its own type, without
        // touching the list.
        if (type == Shown()) {
            co_await Reload(type);
        }

        const auto next = day->PreviousDate ? std::optional(DayOnly(*day->PreviousDate)) : std::nullopt;
        const bool hasStoredStart = co_await _cache->HasPreviousDataAsync(type);
        // Three cases. A first answer ends the chain if a start is stored, no older day exists or
        // the count is reached. Without a stored start the chain goes on until one of the last two
        // holds, then saves the next day as the start for a later pull. With a stored start it
        // goes on only if the next day is today: if today is 7 March and the next day is 5 March,
        // it stops.
        if (isFirst) {
            if (hasStoredStart || !next || done) {
                break;
            }
        } else if (!hasStoredStart) {
            if (!next || done) {
                co_await _cache->SavePreviousAsync(type, next);
                break;
            }
        } else if (!IsSameDay(next, DateTime::UtcNow())) {
            break;
        }
        time = next;
        isFirst = false;
    }
    // A start whose day never came serves the next pull.
    if (start) {
        co_await _cache->SavePreviousAsync(type, start);
    } else if (type == Shown() && _days.Rows().empty()) {
        // Reload holds the empty display back while the chain runs, so the chain itself has to
        // show it at its end.
        _load->Show(true);
    }
}

Task<> PanelDashBoardMatchHistoryList::Reload(HistoryType type)
{
    if (type == HistoryGameType::None) {
        co_return;
    }
    const auto held = co_await _cache->GetAsync(type);
    // The tab may have changed while the cache was read.
    if (type != Shown()) {
        co_return;
    }
    std::vector<MatchHistoryDayRow> rows;
    // Only an open day carries its matches over; a closed one loses them here and fetches them
    // again at its next click.
    for (const auto& day : held) {
        MatchHistoryDayRow row(day);
        // A day already open keeps its matches.
        if (const auto open = std::ranges::find_if(_days.Rows(),
                                                   [&day](const MatchHistoryDayRow& shown) {
                                                       return shown.IsExpanded &&
                                                              IsSameDay(shown.Day.GameTime, day.GameTime);
                                                   });
            open != _days.Rows().end()) {
            row.MatchHistory = open->MatchHistory;
            row.MatchRows = open->MatchRows;
        }
        rows.push_back(std::move(row));
    }
    ShowOpenDay(std::move(rows));
    // The chain that is still looking for a first day leaves the spinner.
    if (!_days.Rows().empty() || !_chains.contains(type)) {
        _load->Show(_days.Rows().empty());
    }
}

void PanelDashBoardMatchHistoryList::ShowOpenDay(std::vector<MatchHistoryDayRow> rows)
{
    // An open day needs its matches as well as the date, so if they are missing nothing is opened
    // or dimmed. With 7 March open, 6 and 5 March are dimmed.
    const bool anyOpen = std::ranges::any_of(rows, [this](const MatchHistoryDayRow& row) {
        return row.HasMatches() && IsSameDay(row.Day.GameTime, _openDay);
    });
    for (auto& row : rows) {
        row.IsExpanded = anyOpen && row.HasMatches() && IsSameDay(row.Day.GameTime, _openDay);
        row.IsDimmed = anyOpen && !row.IsExpanded;
    }
    _days.Update(std::move(rows));
}

Task<> PanelDashBoardMatchHistoryList::ItemClickAsync(int dataIndex)
{
    MatchHistoryDayRow row = At(_days.Rows(), dataIndex);
    if (row.IsExpanded) {
        // Closing only forgets the date; the matches stay in the row until the next Reload.
        _openDay.reset();
        ShowOpenDay(_days.Rows());
        co_return;
    }
    if (!row.HasMatches()) {
        const PanelUtility::LoadingScope loading;
        const auto matches = co_await requests::FetchAsync(std::make_shared<requests::MatchesHistoryList>(
            row.Day.MatchesIdList.value_or(std::vector<QString>())));
        row.SetMatches(matches);
    }
    // A day whose matches are all unfinished stays closed.
    if (row.MatchHistory->MatchesList.empty()) {
        co_return;
    }
    auto rows = _days.Rows();
    // The list may have been rebuilt during the request, so the day is found again by date, and
    // the answer is dropped if it is gone.
    const auto same = std::ranges::find_if(rows, [&row](const MatchHistoryDayRow& shown) {
        return IsSameDay(shown.Day.GameTime, row.Day.GameTime);
    });
    if (same == rows.end()) {
        co_return;
    }
    same->MatchHistory = row.MatchHistory;
    same->MatchRows = row.MatchRows;
    _openDay = row.Day.GameTime;
    ShowOpenDay(std::move(rows));
}

void PanelDashBoardMatchHistoryList::OnEndDrag(qreal pastTop, qreal pastEnd)
{
    if (pastEnd >= PullToLoadNextThreshold) {
        Forget(LoadNextBatch());
    }
    if (pastTop >= PullToRefreshThreshold) {
        Forget(Refresh());
    }
}

Task<> PanelDashBoardMatchHistoryList::LoadNextBatch()
{
    const HistoryType type = Shown();
    if (type == HistoryGameType::None || _chains.contains(type)) {
        co_return;
    }
    // Gives each pull a full count. Left at the limit, it would end the chain at the first day
    // with matches.
    _checkIds[type] = 0;
    if (const auto start = _cache->GetPreviousAsync(type)) {
        // The start goes in twice: as the day to ask for, and as the value to put back if no
        // answer comes.
        co_await GetData(type, start, false, start);
    }
}

Task<> PanelDashBoardMatchHistoryList::Refresh()
{
    const HistoryType type = Shown();
    // Without a stored start there is nothing to refresh against. The chain test comes after the
    // wait, so it sees a chain that began in the meantime.
    if (!co_await _cache->HasPreviousDataAsync(type) || _chains.contains(type)) {
        co_return;
    }
    const PanelUtility::LoadingScope loading;
    co_await GetData(type, DateTime::UtcNow(), false);
}

void PanelDashBoardMatchHistoryList::Retry()
{
    Forget(GetData(Shown(), DateTime::UtcNow(), false));
}

Task<> PanelDashBoardMatchHistoryList::GetMatchData(QString matchId)
{
    const PanelUtility::LoadingScope loading;
    auto match =
        co_await requests::FetchAsync(std::make_shared<requests::MatchesHistoryDetail>(std::move(matchId)));
    co_await Panels().OpenAsync(
        MatchHistoryDetailParam{.MatchInfo = std::move(match), .IsDashBoardMatchHistory = true},
        Transitions::SlideUp, PanelOpenOption::Replace);
}

void PanelDashBoardMatchHistoryList::Back()
{
    // With None on show, a chain still running no longer matches the shown type: it can save to
    // the cache but leaves the list alone.
    SetGameType(static_cast<int>(HistoryGameType::None));
    _checkIds.clear();
    _openDay.reset();
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
