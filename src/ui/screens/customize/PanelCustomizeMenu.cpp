/*
 * Answers the menu's buttons. The four category methods differ only in screen type, category and
 * first slot; each hands these to `OpenMyItems`, which awaits the player's settings and then opens
 * the screen with them in its parameter. Their tasks go to `Forget`, so a press returns without
 * waiting for the screen.
 */
#include "ui/screens/customize/PanelCustomizeMenu.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Browser.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/customize/MyItemSelectPanel.h"
#include "usecases/account/Links.h"
#include "usecases/customize/APIPlayerCustomizeSettingRepository.h"

namespace kemu::ui {

using domain::CustomCategory;
using domain::CustomItemKey;

template <typename Screen>
Task<> PanelCustomizeMenu::OpenMyItems(CustomCategory category, CustomItemKey key)
{
    // Lives until the coroutine ends, so it covers both the fetch and the opening of the screen.
    const PanelUtility::LoadingScope loading;
    // Awaited before the opening because the parameter carries the settings; if the fetch throws,
    // no screen opens.
    const auto settings =
        co_await usecases::APIPlayerCustomizeSettingRepository(storage::PpUserSessionRepository::Create())
            .GetAsync(application::ApplicationMemoryCache::CurrentPlayer()->ID, Lifetime());
    co_await Panels().OpenAsync(typename Screen::Param{{}, category, settings, key}, Transitions::SlideUp,
                                PanelOpenOption::Additive);
}

void PanelCustomizeMenu::ToMyBackgroundCustomize()
{
    Forget(OpenMyItems<PanelMyBackgroundItemSelect>(CustomCategory::GameBackground,
                                                    CustomItemKey::GameBackground01));
}

void PanelCustomizeMenu::ToMyAwardCustomize()
{
    Forget(OpenMyItems<PanelMyAwardItemSelect>(CustomCategory::AwardMovie, CustomItemKey::AwardTon80));
}

void PanelCustomizeMenu::ToSoundCustomize()
{
    Forget(OpenMyItems<PanelMySoundItemSelect>(CustomCategory::SoundEffect, CustomItemKey::SoundSBull));
}

void PanelCustomizeMenu::ToHitEffectCustomize()
{
    Forget(OpenMyItems<PanelMyHitEffectItemSelect>(CustomCategory::HitEffect, CustomItemKey::HitT20));
}

void PanelCustomizeMenu::OpenHelp()
{
    Browser::Open(usecases::Links::CustomizeHelpLink());
}

void PanelCustomizeMenu::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
