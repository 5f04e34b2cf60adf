/*
 * Shows CountUp hit rates under one of two bull options and switches between them. The current
 * option is read from the repository on opening, saved again when it changes, and passed through
 * the load so that an answer is bound under the option it was asked for. Answers are held for that
 * switching until the panel is hidden. Bind chooses between the separate-bull and fat-bull figures
 * and rebuilds the rows and the board together.
 */
#include "ui/screens/playdata/practice/PanelAnalysisCountUp.h"

#include "foundation/NumberExtensions.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "requests/playdata/CountUpAnalysisRequests.h"
#include "storage/preferences/InMemoryCountUpRepository.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/kit/theme/Palette.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

namespace kemu::ui {

namespace {

using domain::GameOption;
using domain::SegmentCode;
using storage::InMemoryCountUpRepository;

// The target segments follow the option: T20 with separate bulls, either bull segment otherwise.
bool IsHighlighted(SegmentCode code, GameOption option)
{
    if (option == GameOption::SeparateBull) {
        return code == SegmentCode::T20;
    }
    return code == SegmentCode::DBull_In || code == SegmentCode::SBull_Out;
}

/// Stays in its place, grey and without texts, so that the list keeps its length.
PracticeCell NoDataRow()
{
    return {.Background = PracticeShades::NoData()};
}

} // namespace

void PanelAnalysisCountUp::OnCreated()
{
    auto& repository = InMemoryCountUpRepository::Instance();
    repository.LoadData();
    // The default is written when no saved data exists, so a stored choice is not overwritten.
    if (!SettingsStore::Instance().HasKey(InMemoryCountUpRepository::CountUpDataKey)) {
        repository.SetCurrentBullOption(GameOption::FatBull);
        repository.SaveData();
    }
}

void PanelAnalysisCountUp::TakeParam(const PanelParam& param)
{
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

void PanelAnalysisCountUp::OnOpen(const PanelParam& param)
{
    // Set before the base class opens, because Reload loads whatever _currentOption holds.
    _currentOption = InMemoryCountUpRepository::Instance().CurrentBullOption();
    SetSeparateBull(_currentOption == GameOption::SeparateBull);
    PracticeAnalysisPanel::OnOpen(param);
}

void PanelAnalysisCountUp::OnHidden()
{
    _held.Forget();
}

void PanelAnalysisCountUp::ChooseSeparateBull(bool separate)
{
    const auto option = separate ? GameOption::SeparateBull : GameOption::FatBull;
    // Set even when the option is unchanged, so the property also agrees after a repeated choice.
    SetSeparateBull(separate);
    if (option == _currentOption) {
        return;
    }
    // Must precede Reload, which reads _currentOption.
    KeepOption(option);
    Reload();
}

void PanelAnalysisCountUp::KeepOption(GameOption option)
{
    _currentOption = option;
    auto& repository = InMemoryCountUpRepository::Instance();
    repository.SetCurrentBullOption(option);
    repository.SaveData();
}

Task<> PanelAnalysisCountUp::LoadAnalysisAsync(GameOption option)
{
    // The option is captured by value, so a slow answer is compared with the option it was
    // requested for, not the one chosen since. The last callback puts the saved option and the
    // toggles back to the figures on show.
    co_await _held.Show(
        option, [this, option] { return FetchAnalysis(option); },
        [this, option](const domain::CountUpAnalysis& analysis) { Bind(analysis, option); },
        [this, option] { return option == _currentOption; },
        [this](GameOption shown) {
            // The viewer's choice is kept as the one whose figures stand.
            KeepOption(shown);
            SetSeparateBull(shown == GameOption::SeparateBull);
        });
}

Task<domain::CountUpAnalysis> PanelAnalysisCountUp::FetchAnalysis(GameOption option)
{
    // Being a local of the coroutine, the scope lasts across the await and ends on an exception as
    // well.
    const PanelUtility::LoadingScope loading;
    co_return co_await requests::FetchAsync(std::make_shared<requests::GetCountUpAnalysisResult>(
        AnalyzedGames, option == GameOption::SeparateBull));
}

void PanelAnalysisCountUp::Bind(const domain::CountUpAnalysis& analysis, GameOption option)
{
    const bool separate = option == GameOption::SeparateBull;
    emit scrollReset();
    SetIsUp(separate ? _param.IsUpBySepBull : _param.IsUp);
    SetAverage(FormatFixed(separate ? _param.SepBull_Average : _param.FatBull_Average, 2));
    // Best scores are whole numbers: the fraction is cut off.
    SetHighScore(
        QString::number(static_cast<int>(separate ? _param.SepBull_HighScore : _param.FatBull_HighScore)));

    QStringList scores;
    // A negative score marks an empty slot; 0 is a real score and stays "0".
    for (const int score : analysis.PlayResultScoreList) {
        scores.append(score < 0 ? u"-"_s : QString::number(score));
    }
    SetScores(scores);

    SetTargetRate(FloatExtensions::ToPercentageFormat(separate ? analysis.Triple20Rate : analysis.BullRate));
    SetAwardRate(FloatExtensions::ToPercentageFormat(separate ? analysis.Ton80Rate : analysis.HatTrickRate));
    SetTarget(separate ? u"T20"_s : u"Bull"_s);
    SetAward(separate ? u"Ton80"_s : u"Hat Trick"_s);

    const auto ordered = PracticeShades::ByRate(analysis.HitRateDic);
    const auto shades = Shades(PracticeShades::NonZeroShadeCount(ordered, RowCount));
    auto& board = EditBoard();
    // The loop paints just the segments with a rate, so colours from an earlier option must be
    // cleared first.
    board.SetColorAllSegments(PracticeShades::Transparent());
    std::vector<PracticeCell> rows(RowCount, NoDataRow());
    // Stops at the shorter of the two: 5 entries leave rows 5 to 21 grey, and 30 entries drop the
    // last eight.
    for (int r = 0; r < RowCount && r < static_cast<int>(ordered.size()); ++r) {
        const auto& entry = ordered[r];
        // Tested after rounding, so a rate that rounds to zero keeps its grey row and its
        // transparent segment.
        const double rate = PracticeShades::RoundedRate(entry.Rate);
        if (rate <= 0) {
            continue;
        }
        const auto segment = domain::Segment::FromSegmentCode(entry.Code);
        const QColor shade = shades.GetColor(r);
        rows[r] = {.Target = SegmentExtension::DisplayName(segment),
                   .Value = FloatExtensions::ToPercentageFormat(rate),
                   .Background = shade,
                   .Highlighted = IsHighlighted(entry.Code, option),
                   .HighlightColor = Palette::Color(Palette::Entry::CountUpHighlightColor)};
        board.SetColorSegment(shade, segment);
    }
    SetCells(std::move(rows));
}

} // namespace kemu::ui
