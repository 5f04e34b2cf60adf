/*
 * Feeds requests figures that JSON can carry as a double but that do not survive conversion, and
 * expects a SystemError instead of an infinite value in the response. The cases pair an answer
 * with the request that reads it, and one loop runs them.
 */
#include "PlayDataTesting.h"
#include "application/Errors.h"
#include "requests/playdata/ActivityRequests.h"
#include "requests/playdata/GetCricketAnalysisResult.h"
#include "requests/playdata/GetZeroOneAnlysisRequest.h"
#include "requests/playdata/Latest30GamesRequests.h"
#include "requests/playdata/PracticeAnalysisRequests.h"

#include <functional>

namespace kemu::test {
namespace {

using namespace requests;
using domain::GameCode;

using ScaledFigures = PlayData;

// Each figure is finite as the server sends it, and infinite once it is a percentage or single precision.
TEST_F(ScaledFigures, AFigureThatOverflowsItsScaleFailsTheRequest)
{
    // Shared by the three 01 cases, whose rules play no part in the outcome.
    const auto zeroOne = [this](const char* data) {
        FetchAnswered<GetZeroOneAnlysisRequest>(data, GameCode::_501, 1, domain::InOption::OpenIn,
                                                domain::OutOption::DoubleOut, domain::GameOption::FatBull,
                                                30);
    };
    // A double ends near 1.8e308, so 1e308 times 100 is too large. Single precision ends near
    // 3.4e38: 1e37 still fits, but as a percentage it is 1e39. An average of 1e300 is too large
    // for single precision without any scaling.
    const std::vector<std::pair<const char*, std::function<void(const char*)>>> cases{
        {R"({"get_delta_shoot_analysis_result": {"target10KeepRate": 1e308}})",
         [this](const char* data) { FetchAnswered<GetDeltaShootAnalysisResult>(data, 30); }},
        {R"({"get_rotation_analysis_result": {"target7SuccessRateAverage": 1e308}})",
         [this](const char* data) { FetchAnswered<GetRotationAnalysisResult>(data, 30, 2, true); }},
        {R"({"analysisResultLast10": {}, "analysisResultLast30": {"opened18Rate": 1e308}})",
         [this](const char* data) {
             // This answer needs its empty last-10 object. Without it the request would throw the
             // same error for the missing member, and the overflow would go untested.
             FetchAnswered<GetCricketAnalysisResult>(data, 1, domain::StatsType::Use80);
         }},
        {R"({"get_zero_one_analysis_result": {"hitOuterBullRateAverage": 1e37}})", zeroOne},
        {R"({"get_zero_one_analysis_result": {"checkout20SuccessRate": 1e37}})", zeroOne},
        {R"({"get_zero_one_analysis_result": {"ppr80Average": 1e300}})", zeroOne},
        {R"({"get_zero_one_stats": [{"ppr80": 1e300, "ppd100": 20}]})",
         [this](const char* data) { FetchAnswered<Get01Latest30GamesStats>(data, 1); }},
        {R"({"get_zero_one_activity": {"playedGamesStatsList": [{"ppr80": 1e300}], "statsOfPreviousDay": {}}})",
         [this](const char* data) { FetchAnswered<GetTodaysZeroOneActivity>(data); }},
    };
    // The answer is printed on failure, as it is what tells the cases apart.
    for (const auto& [data, fetch] : cases) {
        EXPECT_THROW(fetch(data), application::SystemError) << data;
    }
}

} // namespace
} // namespace kemu::test
