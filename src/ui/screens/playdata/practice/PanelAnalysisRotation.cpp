/*
 * Loads the rotation analysis for the chosen mode and direction and paints it as cells and ranked
 * board segments. Choosing a tab or a direction updates the state first and then calls Reload,
 * which reads it back and goes through the held answers to FetchAnalysis and Bind. `_mode` and the
 * modeTab property describe the same choice, so each change here sets both.
 */
#include "ui/screens/playdata/practice/PanelAnalysisRotation.h"

#include "foundation/NumberExtensions.h"
#include "platform/Numbers.h"
#include "requests/playdata/PracticeAnalysisRequests.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

#include <algorithm>
#include <array>

namespace kemu::ui {

namespace {

using RotationMode = PanelAnalysisRotation::RotationMode;

// Indexed by tab, and not in the order of the enum: tab 0 is Open, which is sent as 2, and tab 1
// is OnlyDouble, sent as 0.
constexpr std::array TabModes{RotationMode::Open, RotationMode::OnlyDouble, RotationMode::OnlyTriple};
constexpr int BullIndex = 20;

} // namespace

void PanelAnalysisRotation::TakeParam(const PanelParam& param)
{
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

void PanelAnalysisRotation::OnHidden()
{
    // The next opening starts on any ring, counter-clockwise, and loads afresh.
    _mode = RotationMode::Open;
    SetModeTab(0);
    SetClockwise(false);
    _held.Forget();
}

void PanelAnalysisRotation::ChooseModeTab(int tab)
{
    // A tab outside 0 to 2 throws here, before the tab or the mode has changed.
    const auto mode = TabModes.at(static_cast<std::size_t>(tab));
    SetModeTab(tab);
    if (mode != _mode) {
        _mode = mode;
        Reload();
    }
}

void PanelAnalysisRotation::ChooseClockwise(bool clockwise)
{
    if (clockwise != Clockwise()) {
        SetClockwise(clockwise);
        Reload();
    }
}

Task<> PanelAnalysisRotation::LoadAnalysisAsync(RotationMode mode, bool clockwise)
{
    const Choice choice{mode, clockwise};
    co_await _held.Show(
        choice, [this, mode, clockwise] { return FetchAnalysis(mode, clockwise); },
        [this, mode](const domain::RotationAnalysis& analysis) { Bind(analysis, mode); },
        [this, choice] { return choice == Choice{_mode, Clockwise()}; },
        [this](const Choice& shown) {
            // Assigned directly, since ChooseModeTab would start another load. The tab is found by
            // searching TabModes: OnlyTriple gives 2, though its enum value is 1.
            _mode = shown.first;
            SetModeTab(static_cast<int>(std::ranges::find(TabModes, shown.first) - TabModes.begin()));
            SetClockwise(shown.second);
        });
}

Task<domain::RotationAnalysis> PanelAnalysisRotation::FetchAnalysis(RotationMode mode, bool clockwise)
{
    const PanelUtility::LoadingScope loading;
    co_return co_await requests::FetchAsync(std::make_shared<requests::GetRotationAnalysisResult>(
        AnalyzedGames, static_cast<int>(mode), clockwise));
}

void PanelAnalysisRotation::Bind(const domain::RotationAnalysis& analysis, RotationMode mode)
{
    SetIsUp(_param.IsUp);
    // The held analysis' own figures replace the hub's summary.
    SetFinishRoundAvg(FormatFixed(analysis.FinishRoundAvg, 1) + u'R');
    SetContinuasRate(FloatExtensions::ToPercentageFormat(analysis.ContinuasRate));

    const auto shades = Shades(ShadeCount);
    auto& board = EditBoard();
    // Segments outside the new ranking would otherwise keep the colour of the previous bind.
    board.SetColorAllSegments(PracticeShades::Transparent());
    std::vector<PracticeCell> cells;
    for (int i = 0; i < TargetCount; ++i) {
        // A list shorter than 21 gives rate 0 for the targets it lacks, which then show a dash.
        const double rate =
            i < static_cast<int>(analysis.SuccessRateList.size()) ? analysis.SuccessRateList[i] : 0;
        cells.push_back({.Target = i == BullIndex ? u"BULL"_s : QString::number(i + 1),
                         .Value = rate == 0 ? u"-"_s : FloatExtensions::ToPercentageFormat(rate),
                         .Background = PracticeShades::NoData()});
    }
    for (const auto& [position, rank] : analysis.SuccessRateRanking()) {
        if (position >= TargetCount) {
            continue;
        }
        const QColor shade = shades.GetColor(rank);
        cells[position].Background = shade;
        // Tested before the mode, so the bull takes its shade on both rings in all three modes.
        // Other positions count from 0 and the board from 1: position 19 colours the 20.
        if (position == BullIndex) {
            board.SetColorBull(shade);
            board.SetColorDBull(shade);
        } else if (mode == RotationMode::OnlyDouble) {
            board.SetColorDouble(shade, position + 1);
        } else if (mode == RotationMode::OnlyTriple) {
            board.SetColorTriple(shade, position + 1);
        } else {
            board.SetColorArea(shade, position + 1);
        }
    }
    SetCells(std::move(cells));
}

} // namespace kemu::ui
