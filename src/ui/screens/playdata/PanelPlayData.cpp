/*
 * Loads the current player's analysis, shows it as ranks, awards and practice rows, and opens the
 * screens behind them. Opening the panel, a reload and a long enough pull each start GetPlayData,
 * which fetches the analysis, has Bind turn it into texts and then stores it. OpenPractice builds
 * the parameter of a practice screen from that stored analysis, so it does nothing until a load
 * has succeeded. The rows follow the order of PracticeGames, and a row's index stands for its
 * game. When the player changes, OnOpen empties the panel before the new load begins.
 */
#include "ui/screens/playdata/PanelPlayData.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Checked.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "requests/Fetch.h"
#include "requests/playdata/SummaryRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/preferences/InMemoryCountUpRepository.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/practice/PracticeParams.h"
#include "ui/screens/playdata/stats/PanelAward.h"
#include "ui/screens/playdata/stats/RatingPanels.h"

#include <QScopeGuard>

#include <algorithm>

namespace kemu::ui {
namespace {

using domain::GameCode;
using Practice = domain::PlayDataAnalysis::PracticeData;

namespace Cache = application::ApplicationMemoryCache;

void SlideIn(QString name, PanelParam param = {})
{
    Forget(Panels().OpenAsync(std::move(name), Transitions::SlideIn, std::move(param)));
}

/// The entry of that game. The list holds each game once, and anything else is not the play data.
const Practice& Only(const std::vector<Practice>& list, GameCode game)
{
    const auto isGame = [game](const Practice& entry) { return entry.GameCode == game; };
    // Counting first catches a repeated game as well as a missing one. After it the find below
    // must succeed, so its result can be dereferenced.
    if (std::ranges::count_if(list, isGame) != 1) {
        throw InvalidOperation(u"The play data does not hold %1 once."_s.arg(static_cast<int>(game)));
    }
    return *std::ranges::find_if(list, isGame);
}

bool ShowsSeparateBull()
{
    // The key is tested first, so the repository is asked for its bull option only when count-up
    // data is stored.
    return SettingsStore::Instance().HasKey(storage::InMemoryCountUpRepository::CountUpDataKey) &&
           storage::InMemoryCountUpRepository::Instance().CurrentBullOption() ==
               domain::GameOption::SeparateBull;
}

// Arg1 to Arg5 mean something else for each game, so this switch and the one in Shown must read
// them alike. For HalfIt the first two are an average and a high score, for Rotation an average
// finishing round and a rate.
PanelParam PracticeParam(const std::vector<Practice>& list, GameCode game)
{
    const Practice& entry = Only(list, game);
    switch (game) {
    case GameCode::CountUp:
        // Count-up passes the figures of both bull options at once: Arg1 and Arg4 belong to the
        // fat bull, Arg3 and Arg5 to the separate bull.
        return PanelAnalysisCountUpParam{.IsUp = entry.IsUp,
                                         .IsUpBySepBull = entry.IsUpBySepBull,
                                         .FatBull_Average = entry.Arg1,
                                         .SepBull_Average = entry.Arg3,
                                         .HighScore = entry.Arg2,
                                         .FatBull_HighScore = entry.Arg4,
                                         .SepBull_HighScore = entry.Arg5};
    case GameCode::CRCountUp:
        return PanelAnalysisCRCountUpParam{
            .IsUp = entry.IsUp, .Average = entry.Arg1, .HighScore = entry.Arg2};
    case GameCode::HalfIt:
        return PanelAnalysisHalfItParam{.IsUp = entry.IsUp, .Average = entry.Arg1, .HighScore = entry.Arg2};
    case GameCode::DeltaShoot:
        return PanelAnalysisDeltaShootParam{
            .IsUp = entry.IsUp, .Average = entry.Arg1, .HighScore = entry.Arg2};
    case GameCode::Rotation:
        return PanelAnalysisRotationParam{
            .IsUp = entry.IsUp, .FinishRoundAvg = entry.Arg1, .ContinuasRate = entry.Arg2};
    case GameCode::TargetBull:
        return PanelAnalysisTargetBullParam{
            .IsUp = entry.IsUp, .BullRate = entry.Arg1, .DBullRate = entry.Arg2};
    case GameCode::Target20:
        return PanelAnalysisTarget20Param{.IsUp = entry.IsUp, .Rate20 = entry.Arg1, .RateT20 = entry.Arg2};
    default:
        throw NotSupported(u"No practice analysis for game %1."_s.arg(static_cast<int>(game)));
    }
}

QString PracticePanelName(GameCode game)
{
    switch (game) {
    case GameCode::CountUp:
        return PanelAnalysisCountUpParam::PanelName;
    case GameCode::CRCountUp:
        return PanelAnalysisCRCountUpParam::PanelName;
    case GameCode::HalfIt:
        return PanelAnalysisHalfItParam::PanelName;
    case GameCode::DeltaShoot:
        return PanelAnalysisDeltaShootParam::PanelName;
    case GameCode::Rotation:
        return PanelAnalysisRotationParam::PanelName;
    case GameCode::TargetBull:
        return PanelAnalysisTargetBullParam::PanelName;
    // Target20 takes the default. An unlisted game would land here too, but PracticeParam throws
    // for it, and OpenPractice needs both results before it can open a panel.
    default:
        return PanelAnalysisTarget20Param::PanelName;
    }
}

/// The general number form: 850 as "850", 850.5 as "850.5".
QString General(double value)
{
    return FormatShortest(value);
}

// Fills in the figures of one row and keeps the name and colour it came with. The row is a copy,
// so the caller has to store the result.
PracticeRow Shown(PracticeRow row, GameCode game, const Practice& entry)
{
    switch (game) {
    case GameCode::CountUp:
    case GameCode::CRCountUp:
    case GameCode::HalfIt:
    case GameCode::DeltaShoot: {
        // Count-up alone has a second average. With Arg1 612.5 and Arg3 540.25 the row reads
        // 540.25 under the separate bull and 612.50 otherwise, and the trend switches along with
        // it.
        const bool separate = game == GameCode::CountUp && ShowsSeparateBull();
        row.Average = FormatFixed(separate ? entry.Arg3 : entry.Arg1, 2);
        row.IsUp = separate ? entry.IsUpBySepBull : entry.IsUp;
        row.Best = General(entry.Arg2);
        row.BestTitle = LocalizedString::Get(Table::Label, u"ui_Best"_s);
        break;
    }
    case GameCode::Rotation:
        // An average of 7.5 reads "7.5R".
        row.Average = FormatFixed(entry.Arg1, 1) + u'R';
        row.IsUp = entry.IsUp;
        row.Best = FloatExtensions::ToPercentageFormat(entry.Arg2);
        row.BestTitle = LocalizedString::Get(Table::Label, u"ui_RoundsInARow"_s);
        break;
    case GameCode::TargetBull:
    case GameCode::Target20:
        row.Average = FloatExtensions::ToPercentageFormat(entry.Arg1);
        row.IsUp = entry.IsUp;
        row.Best = FloatExtensions::ToPercentageFormat(entry.Arg2);
        row.BestTitle = LocalizedString::Get(Table::Label, game == GameCode::TargetBull ? u"ui_InnerBull"_s
                                                                                        : u"TripleHitRate"_s);
        break;
    default:
        break;
    }
    return row;
}

// Names and colours need no load, so the hub can list its seven games while their figures are
// still empty.
std::vector<PracticeRow> BlankRows()
{
    std::vector<PracticeRow> rows;
    rows.reserve(PanelPlayData::PracticeGames.size());
    for (const GameCode game : PanelPlayData::PracticeGames) {
        rows.push_back(
            {.GameName = GameCodeExtensions::GameName(game), .Color = GameCodeExtensions::ThemeColor(game)});
    }
    return rows;
}

} // namespace

PanelPlayData::PanelPlayData()
{
    _practiceRows->Reset(BlankRows());
}

void PanelPlayData::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void PanelPlayData::OpenZeroOne()
{
    SlideIn(Panel01Game::PanelName);
}

void PanelPlayData::OpenCricket()
{
    SlideIn(PanelCricket::PanelName);
}

void PanelPlayData::OpenRating()
{
    SlideIn(PanelRating::PanelName);
}

void PanelPlayData::OpenAwards()
{
    SlideIn(PanelAward::PanelName);
}

void PanelPlayData::OpenPractice(int row) const
{
    if (!_playDataAnalysis) {
        return;
    }
    // The row picks the game, but the entry is then found by its game code, so a missing or
    // repeated entry throws instead of opening an analysis with another game's figures.
    const GameCode game = At(PracticeGames, row);
    SlideIn(PracticePanelName(game), PracticeParam(_playDataAnalysis->PracticeDataList, game));
}

void PanelPlayData::PullDown(qreal distance)
{
    // The distance has to exceed the threshold: 100 does nothing, 101 loads. The flag goes up
    // before the task starts, because a drag can report several distances beyond the threshold.
    if (distance > PullDownThreshold && !_isUpdatePlayer) {
        _isUpdatePlayer = true;
        Forget(GetPlayData());
    }
}

void PanelPlayData::OnOpen(const PanelParam& /*param*/)
{
    _isUpdatePlayer = false;
    // The id tells whose figures the panel holds. For the same player they stay on show while the
    // reload below runs.
    if (Assign(_playerId, Cache::CurrentPlayer()->ID)) {
        // Nothing of another player stays on show, nor opens an analysis.
        _playDataAnalysis.reset();
        _practiceRows->Reset(BlankRows());
        SetMovieAward({});
        SetMovieAwardCount({});
        SetHitAward({});
        SetHitAwardCount({});
        SetLoaded(false);
        _load->Reset();
    }
    // The rank is bound from the cached player at once, without waiting for the load. GetPlayData
    // binds it again when its answer arrives.
    UpdateRank();
    Reload();
}

void PanelPlayData::UpdateRank()
{
    storage::PPDefaultStatsRepository repository;
    const domain::PlayerPtr player = Cache::CurrentPlayer();
    _rank->Bind(player, player->GetDefaultStats(repository));
}

Task<> PanelPlayData::GetPlayData()
{
    // Declared first so that it runs however the coroutine ends: with figures, without an answer
    // or by an exception. Without it a failed load would block further pulls until the panel is
    // opened again.
    const auto allowNextPull = qScopeGuard([this] { _isUpdatePlayer = false; });
    const PanelUtility::LoadingScope loading;
    // An empty result skips the whole block, so the figures of the last successful load stay in
    // place.
    if (auto analysis = co_await _load->Track(requests::FetchAsync(
            std::make_shared<requests::GetPlayData>(storage::CSVCountriesRepository::Create())))) {
        UpdateRank();
        Bind(*analysis);
        // Stored after Bind has read it, since the move leaves the local analysis without
        // dependable contents. Loaded is set last, when OpenPractice has something to work from.
        _playDataAnalysis = std::move(analysis);
        SetLoaded(true);
    }
}

void PanelPlayData::Bind(const domain::PlayDataAnalysis& analysis)
{
    SetMovieAward(At(domain::PlayDataAnalysis::MovieAwardNameList, analysis.MovieAwardId));
    SetMovieAwardCount(QString::number(analysis.MovieAwardCount));
    SetHitAward(At(domain::PlayDataAnalysis::HitAwardNameList, analysis.HitAwardId));
    SetHitAwardCount(QString::number(analysis.HitAwardCount));

    // Starts from the rows on show, because they carry the names and colours that Shown keeps.
    std::vector<PracticeRow> rows = _practiceRows->Rows();
    // Entries are matched to rows by position, not by game code, and the shorter list ends the
    // loop. With five entries rows 0 to 4 get new figures and the last two keep what they had.
    for (std::size_t i = 0; i < analysis.PracticeDataList.size() && i < rows.size(); ++i) {
        rows[i] = Shown(rows[i], PracticeGames.at(i), analysis.PracticeDataList[i]);
    }
    _practiceRows->Update(std::move(rows));
}

} // namespace kemu::ui
