/*
 * Loads a player's Cricket analysis and turns it into the texts and rows that the panel shows.
 * Opening settles the player and the viewer's scale, then `Reload` starts a load that ends in
 * `Bind`, which formats the figures and keeps the analysis. The area rows are built apart from the
 * rest, from that kept analysis and the current tab, so changing the tab needs no new request. The
 * help bubbles look up a title and a text by measure or by tab.
 */
#include "ui/screens/playdata/cricket/PanelAnalysisCricket.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "requests/Fetch.h"
#include "requests/playdata/GetCricketAnalysisResult.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/kit/theme/Palette.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/cricket/PanelAnalysisCricketHelp.h"

#include <algorithm>
#include <array>

namespace kemu::ui {

namespace {

using domain::CricketAnalysis;
namespace Label = LocalizeKey::Label;
namespace Message = LocalizeKey::Message;

QString LabelText(const QString& key)
{
    return LocalizedString::Get(Table::Label, key);
}

// Holds localization keys, not texts; the callers look them up when a bubble opens.
struct HelpText
{
    QString Title;
    QString Text;
};

// The switch has no default, so the throw behind it catches a number that was cast to `Help`
// without naming one of its values.
HelpText HelpOf(PanelAnalysisCricket::Help help)
{
    using Help = PanelAnalysisCricket::Help;
    switch (help) {
    case Help::GameControl:
        return {Label::GameControl, Message::explanation_GameControl};
    case Help::Comeback:
        return {Label::Comeback, Message::explanation_Comeback};
    case Help::TargetShoot:
        return {Label::TargetShoot, Message::explanation_TargetShoot};
    case Help::Keep:
        return {Label::Keep, Message::explanation_Keep};
    }
    throw ArgumentOutOfRange(u"help"_s);
}

// Tabs count from 1, as `GameType` does, so 0 throws like any other number outside 1 to 3.
HelpText AreaHelpOf(int tab)
{
    switch (tab) {
    case 1:
        return {Label::AverageThrowsto3Mark, Message::explanation_3mark};
    case 2:
        return {Label::AttackRate, Message::explanation_AttackRate};
    case 3:
        return {Label::DefenceRate, Message::explanation_DefenceRate};
    default:
        throw ArgumentOutOfRange(u"tab"_s);
    }
}

QColor HelpTitleColor()
{
    return Palette::Color(Palette::Entry::CRColor);
}

// Handed to the load's tracking as its test for an empty result. Each figure named here must be 0,
// and one nonzero list value is enough to make it false. An empty list passes as all zeros, since
// `all_of` holds for an empty range. Rates that are not named here, such as `KeepRate`, have no
// say.
bool HasNoCricketGames(const CricketAnalysis& analysis)
{
    const auto zero = [](double figure) { return figure == 0; };
    return analysis.Average80 == 0 && analysis.Average100 == 0 && analysis.TripleRate == 0 &&
           analysis.WinGameRounds == 0 && std::ranges::all_of(analysis.OpenAreaAvgTimesList, zero) &&
           std::ranges::all_of(analysis.AttackRateList, zero) &&
           std::ranges::all_of(analysis.DefenceRateList, zero);
}

} // namespace

PanelAnalysisCricket::PanelAnalysisCricket()
{
    // The tab needs a value from 1 to 3 before its help can be asked for, since `AreaHelpOf`
    // throws for others. Setting it here and not in `OnOpen` lets the viewer's choice outlast a
    // reopening.
    SetAreaTab(static_cast<int>(GameType::AvgThrowsTo3Mark));
}

void PanelAnalysisCricket::Close()
{
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

void PanelAnalysisCricket::OpenHelpScreen()
{
    Forget(Panels().OpenAsync(PanelAnalysisCricketHelp::PanelName,
                              PanelAnalysisCricketHelp::SlideUpAnimationName, {}, PanelOpenOption::Additive));
}

void PanelAnalysisCricket::OnOpen(const PanelParam& param)
{
    emit scrollReset();
    // A parameter without a player counts like none at all: the panel keeps the player it already
    // has, and throws only if it has none.
    if (const auto* own = param.As<Param>(); own != nullptr && own->Player) {
        // Compared by ID, not by pointer, so reopening on the same player keeps the figures on
        // show while the new load runs.
        if (!_player || _player->ID != own->Player->ID) {
            // Nothing of the player shown before may stay, not even through a failed load.
            Clear();
        }
        _player = own->Player;
    } else if (!_player) {
        throw InvalidPanelParameter();
    }
    // The viewer's scale, also over another player's analysis, as the viewer has it now.
    storage::PPDefaultStatsRepository repository;
    _statsType = application::ApplicationMemoryCache::CurrentPlayer()->GetDefaultStats(repository);
    // Comes last, because it passes on the player and the scale that were set above.
    Reload();
}

// Player and scale are parameters by value, so the coroutine keeps those it was started with, even
// if the panel opens on another player while it waits.
Task<> PanelAnalysisCricket::LoadAsync(domain::PlayerPtr player, domain::StatsType statsType)
{
    // Lives in the coroutine's frame, so it spans the wait and ends on every way out, an exception
    // included.
    const PanelUtility::LoadingScope loading;
    // When tracking yields no analysis, `Bind` is skipped and the panel keeps what it shows. That
    // is why `OnOpen` clears beforehand when the player changes.
    if (auto analysis = co_await _analysisLoad->Track(
            requests::FetchAsync(std::make_shared<requests::GetCricketAnalysisResult>(player->ID, statsType)),
            &HasNoCricketGames)) {
        Bind(*analysis, statsType);
    }
}

void PanelAnalysisCricket::Clear()
{
    _analysisLoad->Reset();
    // `BindAreas` reads this copy, so it must go too; otherwise a tab change before the next
    // `Bind` would bring back the earlier player's values.
    _analysisResultLast30 = {};
    _figures.Reset();
    _marks.Reset();
    _areas.Reset();
    SetPlayType({});
    SetPlayTypePicture({});
    SetPlayTypePictureSize({});
    SetMpr({});
    SetBestStats({});
    SetTripleRate({});
    SetMark9Rate({});
}

void PanelAnalysisCricket::Bind(const CricketAnalysis& analysis, domain::StatsType statsType)
{
    // Kept for `BindAreas`, which runs again at each tab change without a load.
    _analysisResultLast30 = analysis;
    if (const auto type = FindCricketPlayType(analysis.PlayType)) {
        const auto& playType = PlayTypeOf(*type);
        _crGameType = *type;
        SetPlayType(playType.Name());
        SetPlayTypePicture(playType.PictureUrl());
        SetPlayTypePictureSize(playType.PictureSize);
    } else {
        // An unknown type shows neither a name nor a picture, and the pop-up stays on the type before.
        SetPlayType({});
        SetPlayTypePictureSize({});
    }

    const bool on100 = statsType == domain::StatsType::Use100;
    SetIsUp(analysis.IsUp);
    // Only this figure and the best one exist once per scale; the other figures are the same on
    // both.
    SetMpr(FormatFixed(on100 ? analysis.Average100 : analysis.Average80, 2));
    SetBestStats(FormatFixed(on100 ? analysis.HighScore100 : analysis.HighScore80, 2));
    SetTripleRate(FloatExtensions::ToPercentageFormat(analysis.TripleRate));
    SetMark9Rate(FloatExtensions::ToPercentageFormat(analysis.Mark9Rate));

    using FloatExtensions::ToPercentageFormat;
    const auto help = [](Help which) { return static_cast<int>(which); };
    // A row without a third value keeps the `HelpIndex` of -1 and so has no help. The others carry
    // their `Help` value, the number that `ShowHelp` takes.
    _figures.Update({
        {LabelText(Label::WinGameRounds), FormatFixed(analysis.WinGameRounds, 1) + u'R'},
        {LabelText(Label::GameControl), ToPercentageFormat(analysis.GameControlRate),
         help(Help::GameControl)},
        {LabelText(Label::Comeback), ToPercentageFormat(analysis.ComebackRate), help(Help::Comeback)},
        {LabelText(Label::TargetShoot), ToPercentageFormat(analysis.TargetShootRate),
         help(Help::TargetShoot)},
        {LabelText(Label::Keep), ToPercentageFormat(analysis.KeepRate), help(Help::Keep)},
        {LabelText(Label::FirstRoundOpen), ToPercentageFormat(analysis.FirstRoundOpenRate)},
        {LabelText(Label::FirstRoundMark), FormatFixed(analysis.FirstRoundMark, 1)},
        {LabelText(Label::WhiteHorse), ToPercentageFormat(analysis.WhiteHorseRate)},
        {LabelText(Label::ThreeInABed), ToPercentageFormat(analysis.ThreeInABedRate)},
    });

    // Ordered from eight marks down to none, because the loop derives the count from the index: 0
    // gives 8, 7 gives 1 and 8 gives 0. The rate for nine marks is not a row here but a property
    // of its own.
    const std::array markRates{analysis.Mark8Rate, analysis.Mark7Rate, analysis.Mark6Rate,
                               analysis.Mark5Rate, analysis.Mark4Rate, analysis.Mark3Rate,
                               analysis.Mark2Rate, analysis.Mark1Rate, analysis.NoMarkRate};
    std::vector<CricketFigure> marks;
    for (std::size_t i = 0; i < markRates.size(); ++i) {
        const int count = 8 - static_cast<int>(i);
        // None and one have labels of their own; from two up the count is put into a shared
        // pattern.
        marks.push_back({count == 0   ? LabelText(Label::NoMark)
                         : count == 1 ? LabelText(Label::OneMark)
                                      : LocalizedString::Format(Table::Label, Label::MarkCount, count),
                         ToPercentageFormat(markRates.at(i))});
    }
    _marks.Update(std::move(marks));
    // Must follow the copy of the analysis above, since the area rows are read from it.
    BindAreas();
}

void PanelAnalysisCricket::BindAreas()
{
    const auto tab = static_cast<GameType>(AreaTab());
    const auto& analysis = _analysisResultLast30;
    // Points into the kept analysis to avoid copying a list. Every tab but the first two falls to
    // the defence rate.
    const std::vector<double>* list = tab == GameType::AvgThrowsTo3Mark ? &analysis.OpenAreaAvgTimesList
                                      : tab == GameType::AttackRate     ? &analysis.AttackRateList
                                                                        : &analysis.DefenceRateList;
    std::vector<CricketFigure> areas;
    for (int i = 0; i < AreaCount; ++i) {
        QString value;
        // A short list leaves the targets beyond its end blank.
        if (i < static_cast<int>(list->size())) {
            const double figure = list->at(static_cast<std::size_t>(i));
            // The first tab counts darts and shows one decimal; the other two hold rates and show
            // percentages.
            value = tab == GameType::AvgThrowsTo3Mark ? FormatFixed(figure, 1)
                                                      : FloatExtensions::ToPercentageFormat(figure);
        }
        // Index 0 is the 20, index 5 the 15, and the last, 6, the bull. With a list of five
        // values, the 15 and the bull get a row with an empty value.
        areas.push_back({i == AreaCount - 1 ? u"BULL"_s : QString::number(20 - i), value});
    }
    _areas.Update(std::move(areas));
}

void PanelAnalysisCricket::ChooseAreaTab(int tab, QPointF at)
{
    // Checked before anything changes, so a bad number from QML leaves the tab and its rows as
    // they were.
    if (tab < 1 || tab > 3) {
        throw ArgumentOutOfRange(u"tab"_s);
    }
    if (tab == AreaTab()) {
        ShowAreaHelp(at);
        return;
    }
    // The tab must be set first, because `BindAreas` reads it back to choose its list.
    SetAreaTab(tab);
    BindAreas();
}

void PanelAnalysisCricket::ShowAreaHelp(QPointF at)
{
    const auto text = AreaHelpOf(AreaTab());
    _itemDescription2->ShowDescription(at, HelpTitleColor(), LabelText(text.Title),
                                       LocalizedString::Get(Table::Message, text.Text), {}, {});
}

void PanelAnalysisCricket::ShowHelp(int help, QPointF at)
{
    // Checks the number before the cast. `Keep` is the upper bound as the last value of `Help`, so
    // a value added behind it must take its place here. A row's -1 for no help is refused as well.
    if (help < 0 || help > static_cast<int>(Help::Keep)) {
        throw ArgumentOutOfRange(u"help"_s);
    }
    const auto text = HelpOf(static_cast<Help>(help));
    _itemDescription2->ShowDescription(at, HelpTitleColor(), LabelText(text.Title),
                                       LocalizedString::Get(Table::Message, text.Text), {}, {});
}

void PanelAnalysisCricket::ShowGameType()
{
    // Opens on the type of the latest analysis whose play type was known, or on `STANDARD` before
    // there was one.
    _gameTypeDescription->Show(_crGameType);
}

} // namespace kemu::ui
