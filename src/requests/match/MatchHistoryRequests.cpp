/*
 * Requests for match history and win counts, each in two halves: `args()` builds the input from
 * the constructor's values, and `CallAPIAction` awaits the answer and converts it to a domain
 * type. The portal request yields the match ids of a day, the list request takes several ids and
 * the detail request one. The last two share `MatchMapper`, which gives nothing for a match
 * without a winner; the list skips such a match, the detail request fails.
 */
#include "requests/match/MatchHistoryRequests.h"

#include "application/Errors.h"
#include "foundation/DateTimeHelper.h"
#include "foundation/logging/Log.h"
#include "graphql/responses/MatchesHistoryDetailResponse.h"
#include "graphql/responses/MatchesHistoryListResponse.h"
#include "graphql/responses/MatchesHistoryPortalResponse.h"
#include "graphql/responses/WinAndLoseCountResponse.h"
#include "graphql/types/MatchGameFilter.h"
#include "graphql/types/WinAndLoseCountOfGame.h"
#include "requests/mappers/EnumTable.h"
#include "requests/match/MatchMapper.h"
#include "requests/playdata/Inputs.h"

namespace kemu::requests {

namespace {

using domain::HistoryGameType;
using GraphQLTypes::MatchGameFilter;

constexpr auto GameFilters = std::to_array<Counterparts<MatchGameFilter, HistoryGameType>>({
    {MatchGameFilter::ZeroOne, HistoryGameType::ZeroOne},
    {MatchGameFilter::Cricket, HistoryGameType::Cricket},
    {MatchGameFilter::Medley, HistoryGameType::Medley},
});

// A game type without a row in `GameFilters` throws here, and so already while `args()` builds the
// input.
QString FilterName(HistoryGameType game)
{
    return graphql::NameOf(SchemaValueOf(GameFilters, game));
}

} // namespace

Json MatchesHistoryPortal::args() const
{
    Json input{{"playerId", CurrentPlayerId()}};
    // Without an opponent the key is left out altogether, not sent as 0.
    if (_opponentPlayerId > 0)
        input["opponentPlayerId"] = _opponentPlayerId;
    input["date"] = DateTimeHelper::ToServerTime(_date);
    input["game"] = FilterName(_game);
    return Input(std::move(input));
}

Task<domain::MatchesHistoryPortalData> MatchesHistoryPortal::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::MatchesHistoryPortalResponse>(APIName::MatchesHistoryPortal, token);
    const auto& day = Require(answer.matches_of_day);

    std::vector<QString> ids;
    for (const auto& match : Require(day.matches))
        ids.push_back(Require(Require(match).id));
    // `GameTime` is the date that was asked for, not one from the answer. It is marked as UTC
    // first, so that `ToLocal` converts from the right zone.
    co_return domain::MatchesHistoryPortalData{
        .GameType = FilterName(_game),
        .GameTime = Require(_date).WithKind(DateTimeKind::Utc).ToLocal(),
        .WinMatchesCount = day.winMatchesCount,
        .LoseMatchesCount = day.loseMatchesCount,
        .MatchesIdList = std::move(ids),
        .PreviousDate = day.previousDate,
    };
}

Json SelfTodayMatchHistory::args() const
{
    // The same operation as the portal's, but without `game` and `opponentPlayerId`, so the counts
    // are not narrowed to either.
    return Input({{"playerId", CurrentPlayerId()}, {"date", DateTimeHelper::ToServerTime(_date)}});
}

Task<domain::MatchesHistoryPortalData> SelfTodayMatchHistory::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::MatchesHistoryPortalResponse>(APIName::MatchesHistoryPortal, token);
    const auto& day = Require(answer.matches_of_day);
    // Only the two counts are filled; the other fields keep their defaults.
    co_return domain::MatchesHistoryPortalData{.WinMatchesCount = day.winMatchesCount,
                                               .LoseMatchesCount = day.loseMatchesCount};
}

Json MatchesHistoryList::args() const
{
    return Input({{"ids", _matchIds}});
}

Task<domain::MatchHistoryDay> MatchesHistoryList::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::MatchesHistoryListResponse>(APIName::MatchesHistoryList, token);

    domain::MatchHistoryDay day;
    for (const auto& record : Require(answer.matches)) {
        // Unfinished matches are dropped without a log entry, so the day may hold fewer rows than
        // ids were asked for.
        if (!Require(record).isFinished)
            continue;
        // A finished match without a winner is logged and passed over, so that one such record
        // does not cost the user the remaining rows.
        if (auto match = MatchMapper::ToMatchInfo(*record, MatchMapper::Depth::Outline))
            day.MatchesList.push_back(std::move(*match));
        else
            Log::w(u"WinnerUnitId is null. MatchId: "_s + Require(record->id));
    }
    co_return day;
}

Json MatchesHistoryDetail::args() const
{
    return Input({{"id", _matchId}});
}

Task<domain::MatchInfo> MatchesHistoryDetail::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::MatchesHistoryDetailResponse>(APIName::MatchesHistoryDetail, token);
    const auto& record = Require(answer.match);
    // Tested before mapping, so that an empty result below can only mean a finished match without
    // a winner, and the two cases get their own messages.
    if (!record.isFinished)
        throw application::SystemError(u"This match is not finished yet."_s);

    if (auto match = MatchMapper::ToMatchInfo(record, MatchMapper::Depth::Detail))
        co_return std::move(*match);
    throw application::SystemError(u"This match can not decide winner. but isFinished is True. MatchId: "_s +
                                   Require(record.id));
}

Json WinAndLoseCount::args() const
{
    return Input({{"playerId", CurrentPlayerId()}, {"opponentPlayerId", _opponentPlayerId}});
}

Task<domain::WinAndLoseData> WinAndLoseCount::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::WinAndLoseCountResponse>(APIName::WinAndLoseCount, token);
    // Checks `win_and_lose_count` as well as its `zeroOne`, which is why the next line may go
    // through the former directly. Keep this order.
    const auto& zeroOne = Require(Require(answer.win_and_lose_count).zeroOne);
    const auto& cricket = Require(answer.win_and_lose_count->cricket);
    // Filled by position: wins then losses for 01, then the same for cricket. Reordering the
    // members of `WinAndLoseData` would swap the figures.
    co_return domain::WinAndLoseData{zeroOne.win, zeroOne.lose, cricket.win, cricket.lose};
}

} // namespace kemu::requests
