/*
 * Compares the player's current 01 trend with that of the next rank, phase by phase, as texts and
 * as three bars. Bind picks the next-rank data by the separate flag, settles one axis length, and
 * passes it to every bar and both rulers, so their lengths can be compared directly. When the
 * arrange phase is excluded, its darts and rounds are added to the reduce phase instead of being
 * dropped. Clear empties the texts and bars again.
 */
#include "ui/screens/playdata/analysis01/ZeroOnePlayTrendBarChart.h"

#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/components/display/Colors.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/kit/theme/Palette.h"

#include <algorithm>
#include <cmath>

namespace kemu::ui {

namespace {

using domain::TrendType;

// Applied to each number before adding, so that a merged value equals the sum of the one-decimal
// values: 12.34 and 3.34 give 12.3 + 3.3 = 15.6, while rounding their sum would give 15.7.
float Round1(float value)
{
    return static_cast<float>(RoundHalfAway(value, 1));
}

QString F1(float value)
{
    return FormatFixed(value, 1);
}

} // namespace

// The colours stand in phase order: reduce, arrange, finish. Bind and Clear rely on it when they
// take indexes 0 and 2 for a bar without the arrange phase.
ZeroOnePlayTrendBarChart::ZeroOnePlayTrendBarChart()
    : _trendColors{Palette::Color(Palette::Entry::ZeroOneColor),
                   Palette::Color(Palette::Entry::Target20Color),
                   Palette::Color(Palette::Entry::CountUpColor)}
{
    SetArrangeShown(true);
}

QVariantList ZeroOnePlayTrendBarChart::TrendColorList() const
{
    QVariantList colors;
    for (const auto& color : _trendColors) {
        colors.append(color);
    }
    return colors;
}

// The result stays within 1 to 20, as the rulers require. The expected rounds set the axis unless
// the current game reaches its end, which then adds room: 8 expected and 9.2 played give
// ceil(12.2) = 13, and 18.5 played gives 22, cut to 20.
int ZeroOnePlayTrendBarChart::AxisRounds(int expectedRounds, float currentRounds)
{
    int rounds = std::clamp(expectedRounds, 1, VerticalRuler::MaxRulers);
    if (currentRounds >= static_cast<float>(rounds)) {
        const double room = std::ceil(static_cast<double>(currentRounds) + 3);
        // The limit is applied while the value is still a double, so a huge round count cannot
        // overflow the int.
        rounds = static_cast<int>(std::min<double>(room, VerticalRuler::MaxRulers));
    }
    return std::max(rounds, 1);
}

// Options other than double and master add no text, and the gap depends on the in part: double in
// with master out gives "D-IN  M-OUT", while double out alone gives "D-OUT" without leading
// spaces.
QString ZeroOnePlayTrendBarChart::InOutText(domain::InOption in, domain::OutOption out)
{
    const QString inPart = in == domain::InOption::DoubleIn   ? u"D-IN"_s
                           : in == domain::InOption::MasterIn ? u"M-IN"_s
                                                              : QString();
    const QString outPart = out == domain::OutOption::DoubleOut   ? u"D-OUT"_s
                            : out == domain::OutOption::MasterOut ? u"M-OUT"_s
                                                                  : QString();
    return inPart + (inPart.isEmpty() ? QString() : u"  "_s) + outPart;
}

void ZeroOnePlayTrendBarChart::Bind(const domain::ZeroOneAnalysis& analysis,
                                    const domain::ZeroOneAnalysisSettings& settings, bool separate)
{
    const bool excludesArrange = settings.TrendType == TrendType::ExcludeArrange;
    const auto& current = analysis.CurrentTrendData;
    SetGameName(GameCodeExtensions::DisplayShortGameName(analysis.GameCode) + u" Game Play Trend"_s);
    SetInOutOption(InOutText(settings.InOption, settings.OutOption));
    SetArrangeShown(!excludesArrange);
    SetCurrentReduceDarts(
        F1(Round1(current.ReduceDarts) + (excludesArrange ? Round1(current.ArrangeDarts) : 0.0F)));
    SetCurrentArrangeDarts(F1(Round1(current.ArrangeDarts)));
    SetCurrentFinishDarts(F1(current.FinishDarts));

    const auto& next = separate ? analysis.NextTrendData_100 : analysis.NextTrendData_80;
    const auto nextRank = separate ? analysis.NextRank_100 : analysis.NextRank_80;
    const int expected =
        separate ? analysis.ExpectedMaxRoundForFinish_100() : analysis.ExpectedMaxRoundForFinish_80();
    // The arrange rounds count here even when that phase is excluded, because they are then drawn
    // as part of the reduce segment.
    int rounds = AxisRounds(expected, current.ReduceRound + current.ArrangeRound + current.FinishRound);

    SetShadowLineShown(true);
    // With no darts in any phase there is no current trend: the texts set above are blanked
    // instead of showing 0.0, the shadow line is hidden and the axis takes its full 20 rounds. The
    // next-rank bar is still drawn on that axis.
    if (current.ReduceDarts == 0 && current.ArrangeDarts == 0 && current.FinishDarts == 0) {
        SetCurrentReduceDarts({});
        SetCurrentArrangeDarts({});
        SetCurrentFinishDarts({});
        SetShadowLineShown(false);
        rounds = VerticalRuler::MaxRulers;
    }

    std::vector<QColor> faint;
    faint.reserve(_trendColors.size());
    for (const auto& color : _trendColors) {
        faint.push_back(ColorExtensions::WithAlpha(color, FaintAlpha));
    }
    // Merging moves only the inner border: 4, 2 and 1 rounds become segments of 6 and 1, so the
    // finish phase starts and ends where it would with three segments.
    if (excludesArrange) {
        const std::vector two{_trendColors.at(0), _trendColors.at(2)};
        _currentPlayTrendBar->Bind(rounds, current.ReduceRound + current.ArrangeRound, current.FinishRound,
                                   two);
        _nextRankPlayTrendBar->Bind(rounds, next.ReduceRound + next.ArrangeRound, next.FinishRound, two);
        // The top edge follows the current trend and the bottom edge the next rank, in the faint
        // colours, so the slant of each border shows the gap between the two.
        _diffCurrentAndNextRankBar->Bind(rounds, current.ReduceRound + current.ArrangeRound,
                                         current.FinishRound, next.ReduceRound + next.ArrangeRound,
                                         next.FinishRound, {faint.at(0), faint.at(2)});
    } else {
        _currentPlayTrendBar->Bind(rounds, current.ReduceRound, current.ArrangeRound, current.FinishRound,
                                   _trendColors);
        _nextRankPlayTrendBar->Bind(rounds, next.ReduceRound, next.ArrangeRound, next.FinishRound,
                                    _trendColors);
        _diffCurrentAndNextRankBar->Bind(rounds, current.ReduceRound, current.ArrangeRound,
                                         current.FinishRound, next.ReduceRound, next.ArrangeRound,
                                         next.FinishRound, faint);
    }
    // Both rulers take the same count as the bars, otherwise their round numbers would not match
    // the segment ends.
    _currentPlayTrendRuler->SetRulerCount(rounds);
    _nextRankPlayTrendRuler->SetRulerCount(rounds);

    SetNextRankTitle(LocalizedString::Format(Table::Label, LocalizeKey::Label::NextRankBoarder,
                                             domain::ShortName(nextRank)));
    SetNextRankReduceDarts(
        F1(Round1(next.ReduceDarts) + (excludesArrange ? Round1(next.ArrangeDarts) : 0.0F)));
    SetNextRankArrangeDarts(F1(Round1(next.ArrangeDarts)));
    SetNextRankFinishDarts(F1(next.FinishDarts));
}

// Zero-length phases give the bars a fill duration of 0, so nothing is drawn. The rulers and the
// arrange flag keep their values until the next Bind.
void ZeroOnePlayTrendBarChart::Clear()
{
    SetGameName({});
    SetInOutOption({});
    SetCurrentReduceDarts({});
    SetCurrentArrangeDarts({});
    SetCurrentFinishDarts({});
    SetNextRankTitle({});
    SetNextRankReduceDarts({});
    SetNextRankArrangeDarts({});
    SetNextRankFinishDarts({});
    SetShadowLineShown(false);
    for (const auto& bar : {_currentPlayTrendBar, _nextRankPlayTrendBar, _diffCurrentAndNextRankBar}) {
        bar->Bind(VerticalRuler::MaxRulers, 0, 0, {_trendColors.at(0), _trendColors.at(2)});
    }
}

} // namespace kemu::ui
