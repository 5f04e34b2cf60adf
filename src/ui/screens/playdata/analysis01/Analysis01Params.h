#pragma once

#include "domain/analysis/ZeroOneAnalysis.h"
#include "domain/analysis/ZeroOneAnalysisSettings.h"
#include "ui/navigation/PanelParam.h"

#include <functional>
#include <vector>

namespace kemu::ui {

/// The segments of the latest 30 games by hit rate, highest first.
struct PanelAnalysis01HitRateParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysis01HitRate"_L1;

    std::vector<domain::HitRatePerSegment> HitRatePerSegments;
};

/// The check-out attempts of a double-out game.
struct PanelAnalysis01FinishRateParam : IPanelParam
{
    static constexpr auto PanelName = "PanelAnalysis01FinishRate"_L1;

    std::vector<domain::CheckOutTryCountSegment> CheckOutTryCountSegments;
    int CheckOutTryCount = 0;
    int CheckOutSuccessCount = 0;
    /// In percent.
    float CheckOutSuccessRate = 0;
};

/// Whom the 01 analysis settings tell of a change as they close.
struct Panel01AnalysisSettingParam : IPanelParam
{
    static constexpr auto PanelName = "Panel01AnalysisSetting"_L1;

    using Callback = std::function<void(domain::ZeroOneAnalysisSettings)>;

    Callback OnSettingUpdated;
};

} // namespace kemu::ui
