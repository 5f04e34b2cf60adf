/*
 * Fills the analysis of the latest games with random figures, one DrawFigures overload for each
 * kind of game. The small helpers above them keep related figures consistent: shares of one whole
 * come from a common Split, and keep and half rates complement each other. The overloads write
 * into an object that the request template has created, and leave its game count alone.
 */
#include "requests/mock/LatestGameMockRequests.h"

#include "requests/mock/Draws.h"

namespace kemu::requests {

using namespace Draws;

namespace {

// Length of the cricket lists that hold one figure per target.
constexpr int CricketTargets = 7;
constexpr int RotationTargets = 21;
constexpr int CountUpScores = 30;

// Takes pointers so that one call can fill many fields with the same range. Each draw is
// independent, so the figures need not add up to anything; use DrawShares where they must.
void DrawEach(FloatRange range, std::initializer_list<double*> figures)
{
    for (double* figure : figures)
        *figure = range.PickRandom();
}

/// Returns what the rates leave of 100 percent.
double DrawShares(std::initializer_list<double*> rates)
{
    // Each rate takes a part of what is left, in the order given: 60 of 100, then 30 of the
    // remaining 40, returns 10. The order matters, since an early large share leaves little for
    // the rest.
    Split split(100);
    for (double* rate : rates)
        *rate = split.Next();
    return split.Rest();
}

void DrawScores(double& average, double& highScore)
{
    average = Real(100, 1000);
    // The average without its decimals is the lower bound, so 512.7 draws from 512 up. An average
    // of exactly 1000 makes both bounds equal, and the high score is 1000 as well.
    highScore = Integer(static_cast<int>(average), 1000);
}

// The two rates always make up 100 percent together: a keep rate of 72 gives a half rate of 28.
void DrawKeepRate(double& keepRate, double& halfRate)
{
    keepRate = Percent();
    halfRate = 100 - keepRate;
}

// A template because both target analyses have fields of these names; it asks for no common base
// class. The fields are matched by name alone, so renaming one in either analysis breaks the build
// here.
template <typename TargetAnalysis>
void DrawTargetAverages(TargetAnalysis& analysis)
{
    analysis.RoundAvg5Hit = Integer(2, 15);
    analysis.RoundAvg10Hit = Integer(4, 30);
    analysis.RoundAvg30Hit = Integer(10, 50);
    analysis.RoundAvg50Hit = Integer(17, 100);
    analysis.RoundAvg100Hit = Integer(34, 150);
    // The upper bound is the number of hits in question, as a run cannot be longer than the hits
    // it is made of.
    analysis.ConsecutiveHitsAvg5Hit = Real(0, 5);
    analysis.ConsecutiveHitsAvg10Hit = Real(0, 10);
    analysis.ConsecutiveHitsAvg30Hit = Real(0, 30);
    analysis.ConsecutiveHitsAvg50Hit = Real(0, 50);
    analysis.ConsecutiveHitsAvg100Hit = Real(0, 100);
}

} // namespace

void detail::DrawFigures(domain::CricketAnalysis& analysis)
{
    DrawScores(analysis.Average80, analysis.HighScore80);
    DrawScores(analysis.Average100, analysis.HighScore100);
    analysis.OpenAreaAvgTimesList = List<double>(CricketTargets, FloatRange(1, 20));
    analysis.AttackRateList = List<double>(CricketTargets, FloatRange(0, 50));
    analysis.DefenceRateList = List<double>(CricketTargets, FloatRange(0, 50));
    analysis.WinGameRounds = Real(3, 20);
    analysis.FirstRoundMark = Real(0, 9);
    // These rates measure different things and may overlap, so they are drawn separately and not
    // as shares.
    DrawEach({1, 100}, {&analysis.TripleRate, &analysis.GameControlRate, &analysis.ComebackRate,
                        &analysis.TargetShootRate, &analysis.KeepRate, &analysis.FirstRoundOpenRate,
                        &analysis.WhiteHorseRate, &analysis.ThreeInABedRate});
    // The nine mark rates and the rate of no mark are parts of one whole. What the nine leave over
    // becomes the tenth, so all ten add up to 100.
    analysis.NoMarkRate = DrawShares({&analysis.Mark9Rate, &analysis.Mark8Rate, &analysis.Mark7Rate,
                                      &analysis.Mark6Rate, &analysis.Mark5Rate, &analysis.Mark4Rate,
                                      &analysis.Mark3Rate, &analysis.Mark2Rate, &analysis.Mark1Rate});
}

void detail::DrawFigures(domain::CountUpAnalysis& analysis)
{
    DrawEach({1, 99}, {&analysis.BullRate, &analysis.Triple20Rate});
    DrawEach({1, 100}, {&analysis.HatTrickRate, &analysis.Ton80Rate});
    analysis.PlayResultScoreList = List<int>(CountUpScores, IntRange(200, 1440));
}

void detail::DrawFigures(domain::CRCountUpAnalysis& analysis)
{
    DrawEach({0, 100}, {&analysis.TripleRate, &analysis.Mpr100Rate});
    DrawEach({0, 6}, {&analysis.MarkAvg20, &analysis.MarkAvg19, &analysis.MarkAvg18, &analysis.MarkAvg17,
                      &analysis.MarkAvg16, &analysis.MarkAvg15, &analysis.MarkAvgBull});
    // The remainder is dropped on purpose of the call: the six hit rates may stay below 100
    // together, but not exceed it.
    DrawShares({&analysis.HitRate20, &analysis.HitRate19, &analysis.HitRate18, &analysis.HitRate17,
                &analysis.HitRate16, &analysis.HitRate15});
}

void detail::DrawFigures(domain::DeltaShootAnalysis& analysis)
{
    // Kept in a variable because it is also the lower bound of NoBust: a bed rate of 30 puts
    // NoBust between 30 and 100.
    const float bedRate = Percent();
    analysis.TripleInABed = bedRate;
    analysis.NoBust = Real(bedRate, 100);
    DrawKeepRate(analysis.KeepRate10, analysis.HalfRate10);
    DrawKeepRate(analysis.KeepRate11, analysis.HalfRate11);
    DrawKeepRate(analysis.KeepRate12, analysis.HalfRate12);
    DrawKeepRate(analysis.KeepRateDoubleTriple, analysis.HalfRateDoubleTriple);
    DrawKeepRate(analysis.KeepRate13, analysis.HalfRate13);
    DrawKeepRate(analysis.KeepRate14, analysis.HalfRate14);
    DrawKeepRate(analysis.KeepRate15, analysis.HalfRate15);
    DrawKeepRate(analysis.KeepRateDoubleRing, analysis.HalfRateDoubleRing);
    DrawKeepRate(analysis.KeepRate16, analysis.HalfRate16);
    DrawKeepRate(analysis.KeepRate17, analysis.HalfRate17);
    DrawKeepRate(analysis.KeepRate18, analysis.HalfRate18);
    DrawKeepRate(analysis.KeepRateTripleRing, analysis.HalfRateTripleRing);
    DrawKeepRate(analysis.KeepRate19, analysis.HalfRate19);
    DrawKeepRate(analysis.KeepRate20, analysis.HalfRate20);
    DrawKeepRate(analysis.KeepRateBull, analysis.HalfRateBull);
    DrawKeepRate(analysis.KeepRateDBull, analysis.HalfRateDBull);
}

void detail::DrawFigures(domain::HalfItAnalysis& analysis)
{
    const float bedRate = Real(0, 55);
    analysis.TripleInABed = bedRate;
    // Here the second rate excludes the first. With a bed rate of 40 and a draw of 75 it becomes
    // 35, so the two never pass 100 together.
    analysis.NoHalf = Real(bedRate, 100) - bedRate;
    DrawKeepRate(analysis.KeepRate15, analysis.HalfRate15);
    DrawKeepRate(analysis.KeepRate16, analysis.HalfRate16);
    DrawKeepRate(analysis.KeepRateDoubleRing, analysis.HalfRateDoubleRing);
    DrawKeepRate(analysis.KeepRate17, analysis.HalfRate17);
    DrawKeepRate(analysis.KeepRate18, analysis.HalfRate18);
    DrawKeepRate(analysis.KeepRateTripleRing, analysis.HalfRateTripleRing);
    DrawKeepRate(analysis.KeepRate19, analysis.HalfRate19);
    DrawKeepRate(analysis.KeepRate20, analysis.HalfRate20);
    DrawKeepRate(analysis.KeepRateBull, analysis.HalfRateBull);
}

void detail::DrawFigures(domain::RotationAnalysis& analysis)
{
    analysis.FinishRoundAvg = Integer(1, 16);
    analysis.ContinuasRate = Percent();
    analysis.SuccessRateList = List<double>(RotationTargets, FloatRange(1, 100));
}

void detail::DrawFigures(domain::Target20Analysis& analysis)
{
    // Takes the first share, for which the analysis has no field, so that the two single rates
    // need not fill 100 percent. With 50 elsewhere and 30 for the first field, 20 is left for the
    // outer single.
    double elsewhere = 0;
    analysis.RateOuterSingle = DrawShares({&elsewhere, &analysis.RateInterSingle});
    DrawTargetAverages(analysis);
}

void detail::DrawFigures(domain::TargetBullAnalysis& analysis)
{
    // Shares the averages with Target20Analysis but draws no single rates.
    DrawTargetAverages(analysis);
}

} // namespace kemu::requests
