#pragma once

#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

// The summaries that the play-data hub hands to the practice analyses, taken from its latest load.
// Averages and rates are of the player's latest 30 games of the game; `IsUp` says whether the latest 10
// games did better than those 30.

struct PanelAnalysisCountUpParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisCountUp"_L1;

    bool IsUp = false;
    /// The trend of the separate-bull averages.
    bool IsUpBySepBull = false;
    double FatBull_Average = 0;
    double SepBull_Average = 0;
    /// The best score whichever the bull option.
    double HighScore = 0;
    double FatBull_HighScore = 0;
    double SepBull_HighScore = 0;
};

struct PanelAnalysisCRCountUpParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisCRCountUp"_L1;

    bool IsUp = false;
    double Average = 0;
    double HighScore = 0;
};

struct PanelAnalysisDeltaShootParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisDeltaShoot"_L1;

    bool IsUp = false;
    double Average = 0;
    double HighScore = 0;
};

struct PanelAnalysisHalfItParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisHalfIt"_L1;

    bool IsUp = false;
    double Average = 0;
    double HighScore = 0;
};

struct PanelAnalysisRotationParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisRotation"_L1;

    bool IsUp = false;
    /// The average round in which a game was finished.
    double FinishRoundAvg = 0;
    /// The rate of rounds in a row, in percent.
    double ContinuasRate = 0;
};

struct PanelAnalysisTargetBullParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisTargetBull"_L1;

    bool IsUp = false;
    /// In percent.
    double BullRate = 0;
    /// The inner-bull rate, in percent.
    double DBullRate = 0;
};

struct PanelAnalysisTarget20Param : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisTarget20"_L1;

    bool IsUp = false;
    /// In percent.
    double Rate20 = 0;
    /// The treble-20 rate, in percent.
    double RateT20 = 0;
};

} // namespace kemu::ui
