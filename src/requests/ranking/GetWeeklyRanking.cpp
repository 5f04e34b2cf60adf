/*
 * Fetches one page of a weekly ranking and turns it into numbered rows, plus a row for the current
 * player. The ranking's kind decides three things: the operation to post, the answer type to
 * parse, and whether a board filter is sent. CallAPIAction() picks the answer type, and
 * FetchPage() does the shared work of posting, loading the countries and building the rows. The
 * current player is read from ApplicationMemoryCache both for the variables and for the rows, so
 * one has to be set throughout.
 */
#include "requests/ranking/GetWeeklyRanking.h"

#include "application/ApplicationMemoryCache.h"
#include "graphql/responses/AwardCountRankingResponse.h"
#include "graphql/responses/OnlineMatchCountScoreRankingResponse.h"
#include "graphql/responses/OnlineMatchWinCountScoreRankingResponse.h"
#include "graphql/responses/PracticeScoreRankingResponse.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::requests {

using application::ApplicationMemoryCache::CurrentPlayer;
using domain::RankingData;
using domain::RankingDetailsData;

namespace {

/// A row names no board, so its player gets the current player's, and with it the same default scale.
domain::PlayerPtr ToPlayer(const GraphQLTypes::PlayerIdentity& player,
                           const std::vector<domain::Country>& countries)
{
    return domain::MakePlayer({
        .ID = player.id,
        .KemuID = {player.kemuId.value_or(QString())},
        .NickName = {player.name.value_or(QString())},
        .BoardSize = CurrentPlayer()->BoardSize,
        .IconUrl = player.iconUrl.value_or(QString()),
        .Country = GraphQLTypeMapper::FindCountry(countries, player.countryCode),
    });
}

// Gives no row when the server reports no place for the current player. Score and position come
// from the answer, but both ranks come from the cached player's OverallStats, which therefore have
// to be loaded by then.
std::optional<RankingData> ToOwnRow(const graphql::Ref<GraphQLTypes::RankingPlayerPositionAndScore>& place)
{
    if (!place)
        return std::nullopt;
    const domain::PlayerPtr player = CurrentPlayer();
    const domain::OverallStats& stats = Require(player->OverallStats);
    return RankingData{
        .Player = player,
        .Score = place->score,
        .RankingId = place->position,
        .Rank80 = NameOf(stats.Rank80),
        .Rank100 = NameOf(stats.Rank100),
    };
}

} // namespace

GetWeeklyRanking::GetWeeklyRanking(domain::RankingWeekType week, domain::RankingType type, int pageId,
                                   domain::CountriesRepositoryPtr countriesRepository,
                                   std::optional<domain::Country> country,
                                   domain::RankingFilterBoardType boardType)
    : _week(week)
    , _kind(WeeklyRankingKind::Of(type))
    , _pageId(pageId)
    , _countriesRepository(std::move(countriesRepository))
    , _country(std::move(country))
    , _boardType(boardType)
{}

int GetWeeklyRanking::RowsBefore() const
{
    // Page 1 gives 0, and page 3 gives twice OnePageNum.
    return RankingDetailsData::OnePageNum * (_pageId - 1);
}

Json GetWeeklyRanking::Filter() const
{
    Json filter{{"countryCode", _country ? Json(_country->ShortenedTo2Name) : Json()}};
    // The key is left out entirely for a ranking without a board filter. Where there is one, None
    // is sent as null rather than by name.
    if (_kind.HasBoardFilter())
        filter["boardType"] =
            _boardType == domain::RankingFilterBoardType::None ? Json() : Json(NameOf(_boardType));
    return filter;
}

Json GetWeeklyRanking::args() const
{
    // The cursor is the number of rows to skip, written as decimal text. The first page sends null
    // instead of "0".
    const Json pagination{{"first", RankingDetailsData::OnePageNum},
                          {"after", _pageId == 1 ? Json() : Json(QString::number(RowsBefore()))}};
    // Both inputs get the same filter, so the player's own place is asked for under the same
    // country and board as the page.
    return {{"inputRank", {{"filter", Filter()}, {"pagination", pagination}}},
            {"inputPlayer", {{"playerId", CurrentPlayer()->ID}, {"filter", Filter()}}}};
}

// Works for an answer type that has rankingData and playerRanking with the fields read below, so
// one body serves all four measures.
template <typename Answer>
Task<RankingDetailsData> GetWeeklyRanking::FetchPage(std::stop_token token)
{
    const auto answer = co_await PostAsync<Answer>(_kind.OperationOf(_week), token);
    const auto countries = co_await Require(_countriesRepository).LoadAllCountriesAsync();
    const auto& page = Require(answer.rankingData);

    std::vector<RankingData> rows;
    // Places are counted here, not read from the rows. The increment comes before the use, so the
    // first row of page 1 gets 1 and the first row of page 2 gets OnePageNum + 1.
    int place = RowsBefore();
    for (const auto& edge : Require(page.edges)) {
        const auto& node = Require(Require(edge).node);
        rows.push_back({
            .Player = ToPlayer(node, countries),
            .Score = node.score,
            .RankingId = ++place,
            .Rank80 = node.rank80.value_or(QString()),
            .Rank100 = node.rank100.value_or(QString()),
        });
    }
    co_return RankingDetailsData(std::move(rows), ToOwnRow(answer.playerRanking), page.totalCount);
}

Task<RankingDetailsData> GetWeeklyRanking::CallAPIAction(std::stop_token token)
{
    // Not a coroutine itself: it hands on the task that FetchPage() returns.
    switch (_kind.Measure) {
    case RankingMeasure::MatchCount:
        return FetchPage<graphql::OnlineMatchCountScoreRankingResponse>(token);
    case RankingMeasure::WinCount:
        return FetchPage<graphql::OnlineMatchWinCountScoreRankingResponse>(token);
    case RankingMeasure::AwardCount:
        return FetchPage<graphql::AwardCountRankingResponse>(token);
    case RankingMeasure::PracticeScore:
        return FetchPage<graphql::PracticeScoreRankingResponse>(token);
    }
    // Each measure returns above. A new RankingMeasure needs its own case, since reaching this
    // point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace kemu::requests
