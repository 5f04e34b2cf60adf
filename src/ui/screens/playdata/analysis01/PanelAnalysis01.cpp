/*
 * Shows the analysis of one player's latest 01 games and leads to its settings, hit rate and
 * finish rate screens. OnOpen settles whose games to load, RefreshAsync asks for them with the
 * current settings, and Bind30GameAnalysis turns the answer into texts and flags for the layout.
 * The answer is kept together with the settings it was asked with, and the finish rate screen is
 * filled from that pair. The filter and the stats scale are the viewer's, even when the figures
 * belong to another player. The settings screen reports to OnSettingUpdated, which loads again.
 */
#include "ui/screens/playdata/analysis01/PanelAnalysis01.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/NumberExtensions.h"
#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/LocalizedString.h"
#include "foundation/localization/MessageKeys.h"
#include "platform/Numbers.h"
#include "requests/Fetch.h"
#include "requests/playdata/GetZeroOneAnlysisRequest.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "storage/preferences/PPZeroOneAnalysisSettingsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/kit/theme/Palette.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/analysis01/Analysis01Params.h"

#include <algorithm>

namespace kemu::ui {

namespace {

namespace ApplicationMemoryCache = application::ApplicationMemoryCache;
using domain::GameOption;
using domain::OutOption;
using domain::ZeroOneAnalysis;
using domain::ZeroOneAnalysisSettings;
namespace Label = LocalizeKey::Label;
namespace Message = LocalizeKey::Message;

/// A player who never played this game has no figures at all.
bool HasNoZeroOneGames(const ZeroOneAnalysis& analysis)
{
    // One figure other than zero is enough to count as having played, so both stats and the three
    // dart counts have to be zero.
    const auto& trend = analysis.CurrentTrendData;
    return analysis.PPR80stats == 0 && analysis.PPD100stats == 0 && trend.ReduceDarts == 0 &&
           trend.ArrangeDarts == 0 && trend.FinishDarts == 0;
}

QString Percent(float value)
{
    return FloatExtensions::ToPercentageFormat(value);
}

struct TitledHelp
{
    Palette::Entry TitleColor;
    QLatin1StringView Title;
    QLatin1StringView Description;
    QLatin1StringView ExampleTitle;
    QLatin1StringView ExampleDescription;
};

} // namespace

QString PanelAnalysis01::CountText(float value)
{
    const QString times = LocalizedString::Get(Table::Label, Label::Times);
    // An exact zero reads "0" without a decimal, while 2.5 keeps one and reads "2.5", each
    // followed by the localized word for times.
    return (value == 0 ? u"0"_s : FormatFixed(value, 1)) + times;
}

void PanelAnalysis01::OnOpen(const PanelParam& param)
{
    // Opened without a player, as on the way back from its settings, it goes on with the one it holds.
    if (const auto* own = param.As<Param>(); own != nullptr && own->Player) {
        // Another player's figures are taken down before the load, so they never stand under the
        // new player. For the same player they stay until the answer replaces them.
        if (_player == nullptr || _player->ID != own->Player->ID) {
            Unbind();
            _load->Reset();
        }
        _player = own->Player;
    } else if (_player == nullptr) {
        // Neither the parameter nor an earlier opening names a player, so there is nobody to load
        // for.
        throw InvalidPanelParameter();
    }
    // Settings and scale are read for the viewer and not for _player. Both have to be in place
    // before Reload, as the request is built from the settings and the binding chooses PPD or PPR
    // by the scale.
    const auto viewer = ApplicationMemoryCache::CurrentPlayer();
    storage::PPZeroOneAnalysisSettingsRepository settings;
    _analysisSettings = settings.Get(viewer->ID);
    storage::PPDefaultStatsRepository stats;
    _defaultStats = viewer->GetDefaultStats(stats);
    emit scrolledToTop();
    Reload();
}

void PanelAnalysis01::Close()
{
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

// Called by the settings screen as it closes, whether or not a choice was changed. The settings
// handed over are the ones it has just saved, so they need not be read from storage again.
void PanelAnalysis01::OnSettingUpdated(ZeroOneAnalysisSettings settings)
{
    _analysisSettings = settings;
    Reload();
}

Task<> PanelAnalysis01::RefreshAsync()
{
    // Each answer is bound with the settings that it was asked with, and only the latest one at all.
    const auto settings = _analysisSettings;
    auto request = std::make_shared<requests::GetZeroOneAnlysisRequest>(settings.TargetGameCode, _player->ID,
                                                                        settings.InOption, settings.OutOption,
                                                                        settings.BullOption, GameCount);
    // Lives until the coroutine ends, so it covers the wait for the answer and the binding, and is
    // also released when the fetch throws.
    const PanelUtility::LoadingScope loading;
    // HasNoZeroOneGames goes along as the test for an answer without games. When Track yields
    // nothing, the binding is skipped and the panel is left as it was.
    if (const auto analysis =
            co_await _load->Track(requests::FetchAsync(std::move(request)), HasNoZeroOneGames)) {
        Bind30GameAnalysis(*analysis, settings);
    }
}

void PanelAnalysis01::Bind30GameAnalysis(const ZeroOneAnalysis& analysis,
                                         const ZeroOneAnalysisSettings& settings)
{
    // Both are kept for the sub-screens. _analysisSettings may already hold a newer choice whose
    // answer is still on its way, so _shownSettings records what the figures on show were asked
    // with.
    _analysis = analysis;
    _shownSettings = settings;
    const bool separate = settings.BullOption == GameOption::SeparateBull;
    const bool per100 = _defaultStats == domain::StatsType::Use100;
    const auto& fat = analysis.GameEventsForFatBull;
    const auto& sep = analysis.GameEventsForSeparateBull;

    ZeroOneAnalysisTexts texts;
    texts.StatsLabel = per100 ? u"PPD"_s : u"PPR"_s;
    texts.StatsValue = FormatFixed(per100 ? analysis.PPD100stats : analysis.PPR80stats, 2);
    texts.BestStats = FormatFixed(per100 ? analysis.BestPPD100stats : analysis.BestPPR80stats, 2);
    // The fat bull and separate bull texts are both filled whichever option was asked for;
    // IsSeparate, set further down, tells the layout which option applies.
    texts.SBullHitRate = Percent(fat.SBullHitRate);
    texts.DBullHitRate = Percent(fat.DBullHitRate);
    texts.DBullRateInWholeBullHit = Percent(fat.DBullHitRateInWholeBullHit);
    texts.NoBullRate = Percent(fat.NoBullRoundRate);
    texts.LowTonRate = Percent(fat.LowTonRate);
    texts.HatTrickRate = Percent(fat.HatTrickRate);
    texts.BustAverage = CountText(fat.BustCountAverage);
    texts.HatChanceCount = QString::number(fat.HatChanceCount);
    texts.HatSuccessCount = QString::number(fat.HatSuccessCount);
    texts.HatSuccessRate = Percent(fat.HatSuccessRate);
    // The high-off figures have one set of texts for both options, so the source is chosen here.
    texts.HighOffTryCount = QString::number(separate ? sep.HighOffTryCount : fat.HighOffTryCount);
    texts.HighOffSuccessCount = QString::number(separate ? sep.HighOffSuccessCount : fat.HighOffSuccessCount);
    texts.HighOffSuccessRate = Percent(separate ? sep.HighOffSuccessRate : fat.HighOffSuccessRate);
    texts.T20HitRate = Percent(sep.T20HitRate);
    texts.Ton80Average = CountText(sep.Ton80CountAverage);
    // The three averages are added up to make "100 or more" from separate bands. With 1.5, 0.4 and
    // 0.1 the text shows 2.0, and the one for 140 or more below shows 0.5.
    texts.Over100Average =
        CountText(sep.Over100CountAverage + sep.Over140CountAverage + sep.Ton80CountAverage);
    texts.Over140Average = CountText(sep.Over140CountAverage + sep.Ton80CountAverage);
    texts.BustAverageSepa = CountText(sep.BustCountAverage);
    texts.Ton80ChanceCount = QString::number(sep.Ton80ChanceCount);
    texts.Ton80SuccessCount = QString::number(sep.Ton80SuccessCount);
    texts.Ton80SuccessRate = Percent(sep.Ton80SuccessRate);
    SetTexts(texts);

    _trendChart->Bind(analysis, settings, separate);
    SetIsSeparate(separate);
    // Double out swaps one section for another: the high-off figures give way to the finish rate
    // screen. With the other out rules the high-off figures show, the finish rate stays closed and
    // its help is offered instead. The rule is taken from the answer, not from the settings.
    SetHighOffShown(analysis.OutOption != OutOption::DoubleOut);
    SetCanOpenFinishRate(analysis.OutOption == OutOption::DoubleOut);
    SetFinishRateHelpShown(!CanOpenFinishRate());
    // A list of segments that were all missed, or an empty one, leaves nothing to rank, so the hit
    // rate screen stays closed.
    SetCanOpenHitRate(std::ranges::any_of(analysis.Highest15MissHitSegments,
                                          [](const auto& segment) { return segment.HitRate != 0; }));
}

// Takes down what the last binding showed. Resetting the analysis also makes OpenHitRate and
// OpenFinishRate return early. The finish rate help is switched off too, so without figures
// neither the screen nor its explanation is offered.
void PanelAnalysis01::Unbind()
{
    _analysis.reset();
    SetTexts({});
    _trendChart->Clear();
    SetCanOpenFinishRate(false);
    SetFinishRateHelpShown(false);
    SetCanOpenHitRate(false);
}

void PanelAnalysis01::OpenSetting()
{
    // Opened additively with a callback bound to this panel, through which the chosen settings
    // come back.
    Forget(Panels().OpenAsync(
        Panel01AnalysisSettingParam{.OnSettingUpdated = Callback(this, &PanelAnalysis01::OnSettingUpdated)},
        Transitions::SlideIn, PanelOpenOption::Additive));
}

void PanelAnalysis01::OpenHitRate()
{
    // The flag alone would do for the layout, but this can also be called directly, and the
    // analysis is dereferenced below.
    if (!_analysis || !CanOpenHitRate()) {
        return;
    }
    Forget(Panels().OpenAsync(
        PanelAnalysis01HitRateParam{.HitRatePerSegments = _analysis->Highest15MissHitSegments},
        Transitions::SlideIn, PanelOpenOption::Additive));
}

void PanelAnalysis01::OpenFinishRate()
{
    if (!_analysis || !CanOpenFinishRate()) {
        return;
    }
    // Uses the settings of the figures on show, so the counts match the bull option the viewer
    // sees even while a load with other settings is running.
    const bool separate = _shownSettings.BullOption == GameOption::SeparateBull;
    const auto& fat = _analysis->GameEventsForFatBull;
    const auto& sep = _analysis->GameEventsForSeparateBull;
    Forget(Panels().OpenAsync(
        PanelAnalysis01FinishRateParam{
            .CheckOutTryCountSegments = _analysis->CheckOutTryCountSegments,
            .CheckOutTryCount = separate ? sep.CheckOutTryCount : fat.CheckOutTryCount,
            .CheckOutSuccessCount = separate ? sep.CheckOutSuccessCount : fat.CheckOutSuccessCount,
            .CheckOutSuccessRate = separate ? sep.CheckOutSuccessRate : fat.CheckOutSuccessRate,
        },
        Transitions::SlideIn, PanelOpenOption::Additive));
}

void PanelAnalysis01::ShowHelp(Help help, QPointF position)
{
    // Indexed by the value of Help, so the entries must stay in the order Reduce, Arrange, Finish,
    // with those values running from 0 to 2.
    static constexpr std::array Titled{
        TitledHelp{Palette::Entry::ZeroOneColor, Label::Reduce, Message::ReduceTips, Message::ReduceExample,
                   Message::ReduceExampleDescription},
        TitledHelp{Palette::Entry::Target20Color, Label::Arrange, Message::ArrangeTips,
                   Message::ArrangeExample, Message::ArrangeExampleDescription},
        TitledHelp{Palette::Entry::CountUpColor, Label::Finish, Message::FinishTips, Message::FinishExample,
                   Message::FinishExampleDescription},
    };
    const auto message = [](QLatin1StringView key) { return LocalizedString::Get(Table::Message, key); };
    switch (help) {
    case Help::Reduce:
    case Help::Arrange:
    case Help::Finish: {
        const auto& titled = Titled.at(static_cast<std::size_t>(help));
        _itemDescription2->ShowDescription(
            position, Palette::Color(titled.TitleColor), LocalizedString::Get(Table::Label, titled.Title),
            message(titled.Description), message(titled.ExampleTitle), message(titled.ExampleDescription));
        return;
    }
    // The finish rate has its own purple tip; the remaining helps share the navy blue one at the
    // end.
    case Help::FinishRate:
        _itemDescription->ShowDescription(position, message(Message::CheckOutSuccessHelp), TipBgPurpleColor,
                                          TipFramePurpleColor, false);
        return;
    // Leaves the switch for the helps that differ only in their message, which is picked below.
    default:
        break;
    }
    // The last branch has no test of its own, so a help added to the enum without a case here
    // would show the text for the 180 chance.
    const auto key = help == Help::NoBull          ? Message::NoBullHelp
                     : help == Help::HatChance     ? Message::HatChanceHelp
                     : help == Help::HighOffChance ? Message::HighOffChanceHelp
                     : help == Help::Plus100       ? Message::Help100Plus
                     : help == Help::Plus140       ? Message::Help140Plus
                                                   : Message::Help180Chance;
    _itemDescription->ShowDescription(position, message(key), TipBgNavyBlueColor, TipFrameNavyBlueColor,
                                      false);
}

} // namespace kemu::ui
