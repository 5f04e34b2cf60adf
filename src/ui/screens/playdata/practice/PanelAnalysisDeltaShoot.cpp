/*
 * Binds sixteen targets with their keep and lost rates to cells and board. Bind describes each
 * target as a name, two rates and an optional painter, and ShadeKeepRates turns that list into
 * shaded cells while calling the painters. The average and high score come from the opening
 * parameter, not from the loaded analysis.
 */
#include "ui/screens/playdata/practice/PanelAnalysisDeltaShoot.h"

#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Numbers.h"
#include "requests/playdata/PracticeAnalysisRequests.h"
#include "ui/screens/playdata/practice/KeepRateTargets.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

namespace kemu::ui {

void PanelAnalysisDeltaShoot::TakeParam(const PanelParam& param)
{
    // The panel keeps its earlier parameter when another type arrives.
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

Task<> PanelAnalysisDeltaShoot::LoadAnalysisAsync()
{
    if (auto analysis =
            co_await LoadAnalysis(std::make_shared<requests::GetDeltaShootAnalysisResult>(AnalyzedGames))) {
        Bind(*analysis);
    }
}

void PanelAnalysisDeltaShoot::Bind(const domain::DeltaShootAnalysis& a)
{
    SetIsUp(_param.IsUp);
    SetAverage(FormatFixed(_param.Average, 2));
    SetHighScore(QString::number(static_cast<int>(_param.HighScore)));
    SetThreeInABed(FloatExtensions::ToPercentageFormat(a.TripleInABed));
    SetNoBust(FloatExtensions::ToPercentageFormat(a.NoBust));

    const auto label = [](const QString& key) { return LocalizedString::Get(Table::Label, key); };
    // Builds a number's entry so that its label and the area it paints come from the same n.
    const auto number = [](int n, double keep, double half) {
        return KeepRateTarget{QString::number(n), keep, half, PaintNumber(n)};
    };
    // Copied to a local so that the painter captures the value and not the analysis reference.
    const double dBull = a.KeepRateDBull;
    // The order must match KeepRateRanking, as ranks are taken by index: the rank at index 3
    // shades the double-or-triple entry, the one at index 4 the number 13.
    const std::vector<KeepRateTarget> targets{
        number(10, a.KeepRate10, a.HalfRate10),
        number(11, a.KeepRate11, a.HalfRate11),
        number(12, a.KeepRate12, a.HalfRate12),
        {label(LocalizeKey::Label::DoubleOrTriple), a.KeepRateDoubleTriple, a.HalfRateDoubleTriple, {}},
        number(13, a.KeepRate13, a.HalfRate13),
        number(14, a.KeepRate14, a.HalfRate14),
        number(15, a.KeepRate15, a.HalfRate15),
        {label(LocalizeKey::Label::DoubleRing), a.KeepRateDoubleRing, a.HalfRateDoubleRing, {}},
        number(16, a.KeepRate16, a.HalfRate16),
        number(17, a.KeepRate17, a.HalfRate17),
        number(18, a.KeepRate18, a.HalfRate18),
        {label(LocalizeKey::Label::TripleRing), a.KeepRateTripleRing, a.HalfRateTripleRing, {}},
        number(19, a.KeepRate19, a.HalfRate19),
        number(20, a.KeepRate20, a.HalfRate20),
        {u"BULL"_s, a.KeepRateBull, a.HalfRateBull,
         [](Board& board, const QColor& shade) { board.SetColorBull(shade); }},
        // The inner bull is black where no score was kept on it.
        {label(LocalizeKey::Label::DoubleBull), dBull, a.HalfRateDBull,
         [dBull](Board& board, const QColor& shade) {
             // ShadeKeepRates passes transparent for a zero rate, which this replaces on the board
             // while the cell stays transparent.
             board.SetColorDBull(dBull == 0 ? QColor(Qt::black) : shade);
         }},
    };
    SetCells(ShadeKeepRates(targets, a.KeepRateRanking(), ThemeColor(), FallbackShadeCount, EditBoard()));
}

} // namespace kemu::ui
