/*
 * Compares the current player with a second one and checks how the analysis figures reach the two
 * sides of the result. One request carries the inputs for both players, and its answer holds a
 * Zero One and a Cricket result for each. The tests use sandbox data for realistic values, the
 * sent variables for the options, and a planted answer for the exact conversion.
 */
#include "requests/social/Comparison.h"

#include "application/Errors.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using requests::Comparison;

class Comparing : public SignedIn
{
protected:
    // The default start score id of 2 stands for Z501.
    domain::PlayerDetailsComparison Compare(bool separatedBull = false, int startScoreId = 2) const
    {
        return Fetch<Comparison>(user->CurrentPlayer(), _rookie, separatedBull, startScoreId);
    }

private:
    // This nickname is expected back on the right-hand side, so the name has to come from the
    // player object passed in.
    domain::PlayerPtr _rookie = domain::MakePlayer({.ID = PlayerWhoNeverPlayed, .NickName = {u"Given"_s}});
};

TEST_F(Comparing, EachSideHasItsOwnPlayersFigures)
{
    const auto [left, right] = Compare();
    EXPECT_EQ(left.NickName, u"Alex"_s);
    // The sandbox figures are checked within a margin, here 77 to 107, and the Cricket one below
    // from 2.5 to 4.1.
    EXPECT_NEAR(left.ZeroOnePPR80, 92, 15);
    EXPECT_NEAR(left.CricketMPR80, 3.3, 0.8);
    EXPECT_GT(left.ZeroOneBullRate, 10);
    EXPECT_EQ(right.NickName, u"Given"_s);
    // A player without any games gets zeros rather than an error.
    EXPECT_EQ(right.ZeroOnePPR80, 0);
    EXPECT_EQ(right.CricketMPR80, 0);
}

TEST_F(Comparing, BothPlayersAreAnalysedWithTheSameOptions)
{
    // Ids 1 to 3 have their own start scores. The neighbours 0 and 4 test the edges of that range
    // and fall back to Z301.
    for (const auto& [id, name] :
         {std::pair{0, "Z301"}, {1, "Z301"}, {2, "Z501"}, {3, "Z701"}, {4, "Z301"}}) {
        // True for one id and false for the others, so both values are seen on their way to the
        // server.
        const bool separatedBull = id == 3;
        Compare(separatedBull, id);
        const Json sent = sandbox.LastVariables(u"Comparison"_s);
        const Json option{{"startScore", name}, {"separatedBull", separatedBull}};
        EXPECT_EQ(sent["inputSelfZeroOneAnalysis"]["option"], option);
        EXPECT_EQ(sent["inputRivalZeroOneAnalysis"]["option"], option);
        EXPECT_EQ(sent["inputRivalCricketAnalysis"]["playsCountToBeAnalyzed"], 30);
    }
}

TEST_F(Comparing, RatesBecomePercentAndOnlyThoseOfZeroOneStopAtZero)
{
    // The rates are fractions that binary floating point holds exactly, so multiplying by 100
    // gives exact results, such as 0.0625 to 6.25, and plain equality works. The rival's negative
    // values are there for the lower limit.
    Json answer = Json::parse(R"({
        "selfZeroOneAnalysisResult": {
            "ppr80Average": 90, "ppd100Average": 28, "hatTrickRateAverage": 0.125, "hatSuccessRate": 0.25,
            "bullRateAverage": 0.5, "hitInnerBullRateAverage": 0.0625, "bustCountAverage": 1.5,
            "hitTriple20RateAverage": 0.375, "ton80CountTotal": 7, "over100RoundCountAverage": 2.5,
            "over140RoundCountAverage": 0.75},
        "selfCricketAnalysisResult": {
            "mpr80Average": 3.5, "mpr100Average": 3.25, "tripleRateAverage": 0.5, "whiteHorseRateAverage": 0.0625,
            "bedRateAverage": 0.125, "mark7RateAverage": 0.25, "mark6RateAverage": 0.375, "mark5RateAverage": 0.75},
        "rivalZeroOneAnalysisResult": {"hatTrickRateAverage": -0.2, "ton80CountTotal": -1, "bustCountAverage": -1},
        "rivalCricketAnalysisResult": {"tripleRateAverage": -0.5}})");
    sandbox.AnswerData(u"Comparison"_s, answer);
    const auto [left, right] = Compare();

    using Figures = std::vector<std::optional<double>>;
    // Averages and counts such as 90, 1.5 and 7 pass through unchanged, while the rates are
    // multiplied by 100.
    EXPECT_EQ(
        (Figures{left.ZeroOnePPR80, left.ZeroOnePPD100, left.ZeroOneHatTrickRate, left.ZeroOneHatSuccessRate,
                 left.ZeroOneBullRate, left.ZeroOneDBullRate, left.ZeroOneBustCount, left.ZeroOneTriple20Rate,
                 left.ZeroOneTon80Count, left.ZeroOneOver100Count, left.ZeroOneOver140Count}),
        (Figures{90, 28, 12.5, 25, 50, 6.25, 1.5, 37.5, 7, 2.5, 0.75}));
    EXPECT_EQ((Figures{left.CricketMPR80, left.CricketMPR100, left.CricketTripleRate,
                       left.CricketWhiteHorseRate, left.Cricket3InABedRate, left.Cricket7MarkRate,
                       left.Cricket6MarkRate, left.Cricket5MarkRate}),
              (Figures{3.5, 3.25, 50, 6.25, 12.5, 25, 37.5, 75}));
    // The hat trick rate of -0.2 and the Ton 80 count of -1 stop at 0, and the missing bull rate
    // is 0 as well. The bust count keeps its -1, and the Cricket rate becomes -50 because it has
    // no lower limit.
    EXPECT_EQ((Figures{right.ZeroOneHatTrickRate, right.ZeroOneBullRate, right.ZeroOneTon80Count,
                       right.ZeroOneBustCount, right.CricketTripleRate}),
              (Figures{0, 0, 0, -1, -50}));

    // One of the four results is taken away and the rest stay valid, so the failure is due to that
    // gap alone.
    answer.erase("rivalCricketAnalysisResult");
    sandbox.AnswerData(u"Comparison"_s, answer);
    EXPECT_THROW(Compare(), application::SystemError);
}

} // namespace
} // namespace kemu::test
