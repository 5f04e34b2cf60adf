/*
 * Lets the user change the language and the scale of the figures, and keeps the shown values in
 * step with the stored ones. A language takes effect first and is sent to the server afterwards,
 * with the earlier locale held for a rollback. A scale is saved at once, without a server request
 * here. The scale chooser slides open and shut on its own, and only the latest slide may record
 * its outcome.
 */
#include "ui/screens/home/settings/PanelSetting.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/localization/LocalizationSettings.h"
#include "requests/account/UserRequests.h"
#include "storage/PpUserSessionRepository.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/account/AccountChanges.h"

namespace kemu::ui {
namespace {

namespace ApplicationMemoryCache = application::ApplicationMemoryCache;
using domain::StatsType;

constexpr Duration StatsSlideTime = 200ms;

} // namespace

void PanelSetting::ChooseLanguage()
{
    // Taken before the list opens, because by the time `OnSelectLanguage` runs the selected locale
    // is already the new one.
    _localeBeforeChoice = LocalizationSettings::SelectedLocale();
    Forget(PanelUtility::OpenLanguageSelect(Callback(this, &PanelSetting::OnSelectLanguage)));
}

void PanelSetting::ToggleStats()
{
    // The flag changes only when a slide ends, so a second tap within the 200 ms asks for the same
    // target again: from false, both taps slide towards true.
    Forget(SwitchStatsToggle(!_showStatsToggle, StatsSlideTime));
}

void PanelSetting::SelectStats(bool uses100)
{
    storage::PPDefaultStatsRepository repository;
    ApplicationMemoryCache::CurrentPlayer()->SaveDefaultStats(repository,
                                                              uses100 ? StatsType::Use100 : StatsType::Use80);
    SetUsesStats100(uses100);
}

void PanelSetting::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void PanelSetting::OnOpen(const PanelParam& /*param*/)
{
    if (ApplicationMemoryCache::ExistLoginUser()) {
        const domain::UserPtr user = ApplicationMemoryCache::LoginUser();
        _userId = user->UserId;
        _session = user->Session;
        storage::PPDefaultStatsRepository repository;
        // Saves the value it has just read, and by that also sets `usesStats100`. Any stored value
        // other than `Use100` counts as `Use80`.
        SelectStats(ApplicationMemoryCache::CurrentPlayer()->GetDefaultStats(repository) ==
                    StatsType::Use100);
    }
    ShowSelectedLanguage();
    // With no duration there is no wait, and this new slide outdates one still running from
    // before.
    Forget(SwitchStatsToggle(false, {}));
}

Task<> PanelSetting::SwitchStatsToggle(bool switchStats, Duration time)
{
    const auto slide = _latestSlide.Begin();
    // Set before the target, so that a view reacting to `statsRevealed` already finds the right
    // length.
    SetStatsSlideDuration(static_cast<int>(time.count()));
    SetStatsRevealed(switchStats);
    if (time.count() > 0) {
        co_await Delay(time);
    }
    if (slide.IsLatest()) {
        _showStatsToggle = switchStats;
    }
}

void PanelSetting::OnSelectLanguage(const domain::LocalizeLocale& language)
{
    ShowSelectedLanguage();
    Forget(UpdateUserlanguageRequest(language));
}

// The language is taken by value, because the coroutine may outlive the reference given to
// `OnSelectLanguage`.
Task<> PanelSetting::UpdateUserlanguageRequest(domain::LocalizeLocale language)
{
    const PanelUtility::LoadingScope loading;
    usecases::ChangeLanguageUseCase useCase(storage::PpUserSessionRepository::Create(), language);
    try {
        co_await useCase.ChangeLocalizeLanguageAsync(
            std::make_shared<requests::UpdateUserLanguage>(_userId, _session, language));
    } catch (...) {
        // Restores the locale before the name, since the name is read from the locale, and then
        // rethrows so that the failure is still reported.
        LocalizationSettings::SelectLocale(_localeBeforeChoice);
        ShowSelectedLanguage();
        throw;
    }
}

void PanelSetting::ShowSelectedLanguage()
{
    SetLanguageName(domain::LocalizeLocale::FromLocaleText(LocalizationSettings::SelectedLocale().Code).Name);
}

} // namespace kemu::ui
