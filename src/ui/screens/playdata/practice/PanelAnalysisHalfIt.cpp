/*
 * Loads the Half-It figures and hands them as a list of targets to ShadeKeepRates, which returns
 * the cells and colours the board along the way. A target's place in that list ties it to its
 * rank, so adding or moving one needs the same change in the ranking.
 */
#include "ui/screens/playdata/practice/PanelAnalysisHalfIt.h"

#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Numbers.h"
#include "requests/playdata/PracticeAnalysisRequests.h"
#include "ui/screens/playdata/practice/KeepRateTargets.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

namespace kemu::ui {

void PanelAnalysisHalfIt::TakeParam(const PanelParam& param)
{
    // A parameter of another type is ignored, so Bind goes on using the last matching one.
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

Task<> PanelAnalysisHalfIt::LoadAnalysisAsync()
{
    if (auto analysis =
            co_await LoadAnalysis(std::make_shared<requests::GetHalfItAnalysisResult>(AnalyzedGames))) {
        Bind(*analysis);
    }
}

void PanelAnalysisHalfIt::Bind(const domain::HalfItAnalysis& a)
{
    SetIsUp(_param.IsUp);
    SetAverage(FormatFixed(_param.Average, 2));
    // Drops the fraction rather than rounding: 480.9 becomes 480.
    SetHighScore(QString::number(static_cast<int>(_param.HighScore)));
    SetThreeInABed(FloatExtensions::ToPercentageFormat(a.TripleInABed));
    SetNoHalf(FloatExtensions::ToPercentageFormat(a.NoHalf));

    const auto label = [](const QString& key) { return LocalizedString::Get(Table::Label, key); };
    // Number targets paint their own area, while the ring entries below pass an empty painter and
    // affect the cells alone.
    const auto number = [](int n, double keep, double half) {
        return KeepRateTarget{QString::number(n), keep, half, PaintNumber(n)};
    };
    // In the order of the game, which is that of the ranking.
    const std::vector<KeepRateTarget> targets{
        number(15, a.KeepRate15, a.HalfRate15),
        {label(LocalizeKey::Label::DoubleRing), a.KeepRateDoubleRing, a.HalfRateDoubleRing, {}},
        number(16, a.KeepRate16, a.HalfRate16),
        number(17, a.KeepRate17, a.HalfRate17),
        number(18, a.KeepRate18, a.HalfRate18),
        {label(LocalizeKey::Label::TripleRing), a.KeepRateTripleRing, a.HalfRateTripleRing, {}},
        number(19, a.KeepRate19, a.HalfRate19),
        number(20, a.KeepRate20, a.HalfRate20),
        {u"BULL"_s, a.KeepRateBull, a.HalfRateBull,
         [](Board& board, const QColor& shade) {
             // Both bull areas take one shade, since the bull is a single target here; at a zero
             // rate both turn transparent.
             board.SetColorBull(shade);
             board.SetColorDBull(shade);
         }},
    };
    SetCells(ShadeKeepRates(targets, a.KeepRateRanking(), ThemeColor(), FallbackShadeCount, EditBoard()));
}

} // namespace kemu::ui
