/*
 * Feeds the Target 20 screen: a load waits for the answer, and Bind combines its figures with the
 * summary rates kept from the opening parameter. The two single rates are set here, and the rest
 * goes through BindFigures, which calls back IsMainTarget for each listed miss.
 */
#include "ui/screens/playdata/practice/PanelAnalysisTarget20.h"

#include "foundation/NumberExtensions.h"
#include "requests/playdata/TargetAnalysisRequests.h"
#include "ui/kit/theme/Palette.h"

namespace kemu::ui {

PanelAnalysisTarget20::PanelAnalysisTarget20()
    : TargetAnalysisPanel(domain::GameCode::Target20, Palette::Color(Palette::Entry::Target20HighlightColor))
{}

void PanelAnalysisTarget20::TakeParam(const PanelParam& param)
{
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

bool PanelAnalysisTarget20::IsMainTarget(const domain::Segment& segment) const
{
    return segment.PositionCode == 20 && !segment.IsBull();
}

Task<> PanelAnalysisTarget20::LoadAnalysisAsync()
{
    // Empty when a later load superseded this one; what is on show then stays.
    if (auto analysis =
            co_await LoadAnalysis(std::make_shared<requests::GetTarget20AnalysisResult>(AnalyzedGames))) {
        Bind(*analysis);
    }
}

void PanelAnalysisTarget20::Bind(const domain::Target20Analysis& a)
{
    SetRateInterSingle(FloatExtensions::ToPercentageFormat(a.RateInterSingle));
    SetRateOuterSingle(FloatExtensions::ToPercentageFormat(a.RateOuterSingle));
    // The miss list is passed by address, so the analysis has to outlive this call.
    BindFigures(
        _param.IsUp, _param.Rate20, _param.RateT20,
        {.RoundAvg = {a.RoundAvg5Hit, a.RoundAvg10Hit, a.RoundAvg30Hit, a.RoundAvg50Hit, a.RoundAvg100Hit},
         .ConsecutiveHitsAvg = {a.ConsecutiveHitsAvg5Hit, a.ConsecutiveHitsAvg10Hit,
                                a.ConsecutiveHitsAvg30Hit, a.ConsecutiveHitsAvg50Hit,
                                a.ConsecutiveHitsAvg100Hit},
         .MissMainTargetRateList = &a.MissMainTargetRateList});
}

} // namespace kemu::ui
