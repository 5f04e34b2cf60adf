/*
 * Loads the bull analysis and hands its figures, with the rates from the opening parameter, to the
 * shared BindFigures. TakeParam has to run before an answer is bound, since Bind reads the trend
 * and both header rates from the stored copy.
 */
#include "ui/screens/playdata/practice/PanelAnalysisTargetBull.h"

#include "requests/playdata/TargetAnalysisRequests.h"
#include "ui/kit/theme/Palette.h"

namespace kemu::ui {

PanelAnalysisTargetBull::PanelAnalysisTargetBull()
    : TargetAnalysisPanel(domain::GameCode::TargetBull,
                          Palette::Color(Palette::Entry::TargetBullHighlightColor))
{}

void PanelAnalysisTargetBull::TakeParam(const PanelParam& param)
{
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

Task<> PanelAnalysisTargetBull::LoadAnalysisAsync()
{
    if (auto analysis =
            co_await LoadAnalysis(std::make_shared<requests::GetTargetBullAnalysisResult>(AnalyzedGames))) {
        Bind(*analysis);
    }
}

void PanelAnalysisTargetBull::Bind(const domain::TargetBullAnalysis& a)
{
    // Each array runs in the order 5, 10, 30, 50, 100, which BindFigures matches by index to its
    // mode labels.
    BindFigures(
        _param.IsUp, _param.BullRate, _param.DBullRate,
        {.RoundAvg = {a.RoundAvg5Hit, a.RoundAvg10Hit, a.RoundAvg30Hit, a.RoundAvg50Hit, a.RoundAvg100Hit},
         .ConsecutiveHitsAvg = {a.ConsecutiveHitsAvg5Hit, a.ConsecutiveHitsAvg10Hit,
                                a.ConsecutiveHitsAvg30Hit, a.ConsecutiveHitsAvg50Hit,
                                a.ConsecutiveHitsAvg100Hit},
         .MissMainTargetRateList = &a.MissMainTargetRateList});
}

} // namespace kemu::ui
