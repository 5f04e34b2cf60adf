#include "requests/playdata/SummaryRequests.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/DateTimeHelper.h"
#include "graphql/responses/PlayDataAwardsReponse.h"
#include "graphql/responses/PlayDataReponse.h"
#include "graphql/types/Award.h"
#include "graphql/types/PracticeAverageScore.h"
#include "graphql/types/PracticeBestScore.h"
#include "graphql/types/RotationAnalysisResult.h"
#include "graphql/types/RotationMode.h"
#include "graphql/types/TargetBullAnalysisResult.h"
#include "graphql/types/TargetTwentyAnalysisResult.h"
#include "requests/mappers/Figures.h"
#include "requests/mappers/PlayerMapper.h"
#include "requests/playdata/Inputs.h"

#include <algorithm>

namespace kemu::requests {

namespace {

using domain::GameCode;
using PracticeData = domain::PlayDataAnalysis::PracticeData;

Json DateRange(const DateTime& start, const DateTime& end)
{
    return {{"startAt", DateTimeHelper::ToServerTime(start)}, {"endAt", DateTimeHelper::ToServerTime(end)}};
}

/// A null range is all time.
Json AwardInput(int playerId, Json dateRange)
{
    return {{"playerId", playerId}, {"dateRange", std::move(dateRange)}};
}

Json AverageInput(int playerId, int games)
{
    return {{"playerId", playerId}, {"playsCountToBeAveraged", games}};
}

/// In the order of `PlayDataAnalysis::MovieAwardNameList`.
std::vector<int> MovieAwardsOf(const GraphQLTypes::Award& award)
{
    return {award.black, award.ton80, award.bed, award.whitehorse, award.highton, award.hat, award.lowton};
}

/// In the order of `PlayDataAnalysis::HitAwardNameList`.
std::vector<int> HitAwardsOf(const GraphQLTypes::Award& award)
{
    const int bulls = SaturateCast<int>(qint64{award.doubleBull} + award.singleBull);
    return {bulls,       award.singleBull, award.doubleBull, award.mark9,
            award.mark8, award.mark7,      award.mark6,      award.mark5};
}

/// The first position that holds the largest count, and that count.
std::pair<int, int> TopAward(const std::vector<int>& counts)
{
    const auto top = std::ranges::max_element(counts);
    return {static_cast<int>(top - counts.begin()), *top};
}

std::vector<PracticeData> PracticeSummaryOf(const graphql::PlayDataReponse& answer)
{
    const auto& last10 = Require(answer.avgLast10);
    const auto& last30 = Require(answer.avgLast30);
    const auto& best = Require(answer.bestScore);
    const auto& rotation = Require(answer.rotationAnalysisResultLast30);
    const auto& bull10 = Require(answer.targetBullAnalysisResultLast10);
    const auto& bull30 = Require(answer.targetBullAnalysisResultLast30);
    const auto& twenty10 = Require(answer.targetTwentyAnalysisResultLast10);
    const auto& twenty30 = Require(answer.targetTwentyAnalysisResultLast30);

    const auto scored = [](GameCode game, double recentAverage, double average, double bestScore) {
        return PracticeData{game, recentAverage > average, average, bestScore};
    };
    PracticeData countUp =
        scored(GameCode::CountUp, last10.countUpFatBull, last30.countUpFatBull, best.countUp);
    countUp.IsUpBySepBull = last10.countUpSeparatedBull > last30.countUpSeparatedBull;
    countUp.Arg3 = last30.countUpSeparatedBull;
    countUp.Arg4 = best.countUpFatBull;
    countUp.Arg5 = best.countUpSeparatedBull;

    return {
        countUp,
        scored(GameCode::CRCountUp, last10.cricketCountUp, last30.cricketCountUp, best.cricketCountUp),
        scored(GameCode::HalfIt, last10.halfIt, last30.halfIt, best.halfIt),
        scored(GameCode::DeltaShoot, last10.deltaShoot, last30.deltaShoot, best.deltaShoot),
        {GameCode::Rotation, last10.rotation > last30.rotation, rotation.finishRoundCountAverage,
         Percent(rotation.continuousRoundRateAverage)},
        {GameCode::TargetBull, bull10.bullRateAverage > bull30.bullRateAverage,
         Percent(bull30.bullRateAverage), Percent(bull30.hitInnerBullRateAverage)},
        {GameCode::Target20, twenty10.target20RateAverage > twenty30.target20RateAverage,
         Percent(twenty30.target20RateAverage), Percent(twenty30.target20TripleRateAverage)},
    };
}

} // namespace

Json GetPlayData::args() const
{
    const int id = CurrentPlayerId();
    const Json rotation = {{"mode", graphql::NameOf(GraphQLTypes::RotationMode::Open)}, {"clockwise", false}};
    return {
        {"id", id},
        {"inputAvgLast10", AverageInput(id, RecentGames)},
        {"inputAvgLast30", AverageInput(id, AnalyzedGames)},
        {"inputBestScore", PlayerInput(id)},
        {"inputAward", AwardInput(id, DateRange(DateTimeHelper::GetDayBeginTime(), DateTime::UtcNow()))},
        {"inputRotationLast10", OptionAnalysisInput(id, rotation, RecentGames)},
        {"inputRotationLast30", OptionAnalysisInput(id, rotation)},
        {"inputTargetBullLast10", AnalysisInput(id, RecentGames)},
        {"inputTargetBullLast30", AnalysisInput(id)},
        {"inputTargetTwentyLast10", AnalysisInput(id, RecentGames)},
        {"inputTargetTwentyLast30", AnalysisInput(id)},
    };
}

Task<domain::PlayDataAnalysis> GetPlayData::CallAPIAction(std::stop_token token)
{
    const int askedFor = CurrentPlayerId();
    const auto answer = co_await PostAsync<graphql::PlayDataReponse>(APIName::GetPlayData, token);
    const auto countries = co_await Require(_countriesRepository).LoadAllCountriesAsync();
    domain::PlayerPtr fresh = GraphQLTypeMapper::ToDomainModel(Require(answer.player), countries);
    // A late answer must undo neither a switch of player nor another account's sign-in.
    if (application::ApplicationMemoryCache::FindCurrentPlayerId() == askedFor)
        application::ApplicationMemoryCache::LoginUser()->SetCurrentPlayer(std::move(fresh));

    const auto [movieId, movieCount] = TopAward(MovieAwardsOf(Require(answer.award)));
    const auto [hitId, hitCount] = TopAward(HitAwardsOf(Require(answer.award)));
    co_return domain::PlayDataAnalysis{PracticeSummaryOf(answer), movieId, movieCount, hitId, hitCount};
}

Json GetAwardsAnalysis::args() const
{
    const int id = CurrentPlayerId();
    const Json day = DateRange(DateTimeHelper::GetDayBeginTime(), DateTimeHelper::GetDayEndTime());
    const Json month = DateRange(DateTimeHelper::GetMonthBeginTime(), DateTimeHelper::GetMonthEndTime());
    return {
        {"inputDay", AwardInput(id, day)},
        {"inputMonth", AwardInput(id, month)},
        {"inputTotal", AwardInput(id, nullptr)},
    };
}

Task<domain::AwardsAnalysis> GetAwardsAnalysis::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::PlayDataAwardsReponse>(APIName::GetPlayDataAwards, token);
    co_return domain::AwardsAnalysis{
        .TodayMovieAwardsList = MovieAwardsOf(Require(answer.today)),
        .MonthMovieAwardsList = MovieAwardsOf(Require(answer.thisMonth)),
        .TotalMovieAwardsList = MovieAwardsOf(Require(answer.total)),
        .TodayHitAwardsList = HitAwardsOf(Require(answer.today)),
        .MonthHitAwardsList = HitAwardsOf(Require(answer.thisMonth)),
        .TotalHitAwardsList = HitAwardsOf(Require(answer.total)),
    };
}

} // namespace kemu::requests
