#pragma once

#include "domain/player/Player.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// The 01 analysis of `Player`, a global panel that the statistics screen and a profile open.
struct PanelAnalysis01Param : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysis01"_L1;

    domain::PlayerPtr Player;
};

/// The Cricket analysis of `Player`, a global panel that the statistics screen and a profile open with its
/// `SlideUpAnimationName`.
struct PanelAnalysisCricketParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysisCricket"_L1;
    static constexpr auto SlideUpAnimationName = "AnalysisCRSliderUp"_L1;

    domain::PlayerPtr Player;
};

} // namespace kemu::ui
