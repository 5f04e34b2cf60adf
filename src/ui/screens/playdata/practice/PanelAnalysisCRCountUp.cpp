/*
 * Loads the analysis and binds it to the panel: the average and best score come from the opening
 * parameter, the rates and marks from the answer. One loop then builds the cells and colours the
 * board, so index, number and rank must stay aligned.
 */
#include "ui/screens/playdata/practice/PanelAnalysisCRCountUp.h"

#include "foundation/NumberExtensions.h"
#include "platform/Numbers.h"
#include "requests/playdata/CountUpAnalysisRequests.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

namespace kemu::ui {

void PanelAnalysisCRCountUp::TakeParam(const PanelParam& param)
{
    // A parameter of another type leaves the stored one unchanged.
    if (const auto* own = param.As<Param>()) {
        _param = *own;
    }
}

Task<> PanelAnalysisCRCountUp::LoadAnalysisAsync()
{
    // Bind runs only when the load yields an analysis.
    if (auto analysis =
            co_await LoadAnalysis(std::make_shared<requests::GetCRCountUpAnalysisResult>(AnalyzedGames))) {
        Bind(*analysis);
    }
}

void PanelAnalysisCRCountUp::Bind(const domain::CRCountUpAnalysis& analysis)
{
    SetIsUp(_param.IsUp);
    SetAverage(FormatFixed(_param.Average, 2));
    // The cast cuts off a fraction: 512.7 shows as 512.
    SetHighScore(QString::number(static_cast<int>(_param.HighScore)));
    SetTripleRate(FloatExtensions::ToPercentageFormat(analysis.TripleRate));
    SetMpr100Rate(FormatFixed(analysis.Mpr100Rate, 2));

    const std::array marks{analysis.MarkAvg20, analysis.MarkAvg19, analysis.MarkAvg18,  analysis.MarkAvg17,
                           analysis.MarkAvg16, analysis.MarkAvg15, analysis.MarkAvgBull};
    const std::array hits{analysis.HitRate20, analysis.HitRate19, analysis.HitRate18,
                          analysis.HitRate17, analysis.HitRate16, analysis.HitRate15};
    const auto ranks = analysis.MarkRateRanking();
    const auto shades = Shades(ShadeCount);
    auto& board = EditBoard();
    std::vector<PracticeCell> cells;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // The bull is the entry past the last treble rate: hits has six entries and marks seven,
        // so index 6 must never reach hits.at.
        const bool isBull = i == hits.size();
        // Index 0 gives 20 and index 5 gives 15; the 14 at index 6 goes unused because the bull
        // has its own branches.
        const int number = 20 - static_cast<int>(i);
        const QColor shade = shades.GetColor(ranks.at(i));
        cells.push_back({.Target = isBull ? u"BULL"_s : QString::number(number),
                         .Value = marks[i] == 0 ? u"-"_s : FormatFixed(marks[i], 2),
                         .Detail = isBull ? QString() : FloatExtensions::ToPercentageFormat(hits.at(i)),
                         .Background = marks[i] == 0 ? PracticeShades::NoData() : shade});
        // Every area takes its shade, even without marks: all of them are ranked.
        if (isBull) {
            board.SetColorBull(shade);
            board.SetColorDBull(shade);
        } else {
            board.SetColorArea(shade, number);
        }
    }
    SetCells(std::move(cells));
}

} // namespace kemu::ui
