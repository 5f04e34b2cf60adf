/*
 * Edits the filter of the 01 analysis on a draft. OnOpen loads the current player's stored
 * settings, each Choose method replaces the draft with a changed copy, and Show turns the draft
 * back into the toggle numbers of the layout. Back is where the draft is stored and handed to the
 * callback, so until then neither storage nor the analysis sees a choice.
 */
#include "ui/screens/playdata/analysis01/Panel01AnalysisSetting.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Checked.h"
#include "storage/preferences/PPZeroOneAnalysisSettingsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/navigation/transitions/TransitionNames.h"

#include <array>

namespace kemu::ui {

namespace {

using domain::GameCode;

// A position in these lists is the number that the layout uses. ChooseOut(2) picks Outs[2], the
// master out, and Show finds it at 2 again. Reordering a list changes what the toggles mean.
constexpr std::array Games{GameCode::_301, GameCode::_501, GameCode::_701};
constexpr std::array Ins{domain::InOption::OpenIn, domain::InOption::DoubleIn, domain::InOption::MasterIn};
constexpr std::array Outs{domain::OutOption::OpenOut, domain::OutOption::DoubleOut,
                          domain::OutOption::MasterOut};
constexpr std::array Bulls{domain::GameOption::FatBull, domain::GameOption::SeparateBull};

int CurrentPlayerId()
{
    return application::ApplicationMemoryCache::CurrentPlayer()->ID;
}

template <typename List, typename Value>
int IndexOf(const List& list, Value value)
{
    // A value that is not in the list gives the list's size, for example 3 for a game other than
    // these three, which matches no toggle.
    return static_cast<int>(std::ranges::find(list, value) - list.begin());
}

} // namespace

QStringList Panel01AnalysisSetting::GameNames()
{
    QStringList names;
    for (const auto game : Games) {
        names.append(GameCodeExtensions::DisplayShortGameName(game));
    }
    return names;
}

void Panel01AnalysisSetting::OnOpen(const PanelParam& param)
{
    // Taken anew on each opening, so that the callback belongs to whoever opened the screen this
    // time.
    _onSettingUpdated = RequireParam<Param>(param).OnSettingUpdated;
    storage::PPZeroOneAnalysisSettingsRepository repository;
    _settings = repository.Get(CurrentPlayerId());
    _settingsDraft = _settings.Clone();
    Show();
}

void Panel01AnalysisSetting::ChooseGame(int game)
{
    // The clone differs from the draft in the game alone, so choices made in the other groups
    // survive.
    _settingsDraft = _settingsDraft.CloneWithGameCode(At(Games, game));
    Show();
}

void Panel01AnalysisSetting::ChooseIn(int option)
{
    _settingsDraft = _settingsDraft.CloneWithInOption(At(Ins, option));
    Show();
}

void Panel01AnalysisSetting::ChooseOut(int option)
{
    _settingsDraft = _settingsDraft.CloneWithOutOption(At(Outs, option));
    Show();
}

void Panel01AnalysisSetting::ChooseBull(int option)
{
    _settingsDraft = _settingsDraft.CloneWithBullOption(At(Bulls, option));
    Show();
}

void Panel01AnalysisSetting::Back()
{
    // Saved before the way back starts, so the new settings are already in storage when the panel
    // underneath reads them.
    SaveSetting();
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void Panel01AnalysisSetting::Show()
{
    SetGame(IndexOf(Games, _settingsDraft.TargetGameCode));
    SetInOption(IndexOf(Ins, _settingsDraft.InOption));
    SetOutOption(IndexOf(Outs, _settingsDraft.OutOption));
    SetBullOption(IndexOf(Bulls, _settingsDraft.BullOption));
}

void Panel01AnalysisSetting::SaveSetting()
{
    storage::PPZeroOneAnalysisSettingsRepository repository;
    repository.Save(CurrentPlayerId(), _settingsDraft);
    // The callback may be empty, and calling an empty std::function throws. It runs after the
    // save, so the receiver and storage agree.
    if (_onSettingUpdated) {
        _onSettingUpdated(_settingsDraft);
    }
}

} // namespace kemu::ui
