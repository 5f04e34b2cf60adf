/*
 * Answers the buttons of the shop menu. The four category methods pass a shop type, a category and
 * a first slot to `OpenShop`, which awaits the coin balance, then the player's settings, and opens
 * the shop on top with those settings. The history is opened by name without fetching anything
 * here, as that screen loads its own pages.
 */
#include "ui/screens/customize/PanelItemShopMenu.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Browser.h"
#include "requests/account/UserRequests.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/customize/ItemShopPanel.h"
#include "ui/screens/customize/PanelKemuCoinTransitionHistory.h"
#include "usecases/account/Links.h"
#include "usecases/account/UserUseCase.h"
#include "usecases/customize/APIPlayerCustomizeSettingRepository.h"

namespace kemu::ui {

using domain::CustomCategory;
using domain::CustomItemKey;
namespace Cache = application::ApplicationMemoryCache;

template <typename Shop>
Task<> PanelItemShopMenu::OpenShop(CustomCategory category, CustomItemKey key)
{
    // Declared outside the block because the settings must outlive the loading scope, which closes
    // before the shop is opened.
    domain::PlayerCustomSettingsPtr settings;
    {
        const PanelUtility::LoadingScope loading;
        const domain::UserPtr user = Cache::LoginUser();
        // Nothing is returned to this method: the call is awaited for its effect on the user. Both
        // awaits must succeed, so a failure in either one leaves the menu without a shop on top.
        // The temporary use case lives until the awaited expression is complete.
        co_await std::make_shared<usecases::UserUseCase>(user, storage::PpUserSessionRepository::Create())
            ->GetUserCoin(std::make_shared<requests::GetUserCoin>(user->UserId));
        settings =
            co_await usecases::APIPlayerCustomizeSettingRepository(storage::PpUserSessionRepository::Create())
                .GetAsync(Cache::CurrentPlayer()->ID, Lifetime());
    }
    co_await Panels().OpenAsync(typename Shop::Param{{}, category, settings, key}, Transitions::SlideUp,
                                PanelOpenOption::Additive);
}

void PanelItemShopMenu::ToBackgroundShop()
{
    Forget(
        OpenShop<PanelBackgroundItemShop>(CustomCategory::GameBackground, CustomItemKey::GameBackground01));
}

void PanelItemShopMenu::ToAwardShop()
{
    Forget(OpenShop<PanelAwardItemShop>(CustomCategory::AwardMovie, CustomItemKey::AwardTon80));
}

void PanelItemShopMenu::ToSoundShop()
{
    Forget(OpenShop<PanelSoundItemShop>(CustomCategory::SoundEffect, CustomItemKey::SoundSBull));
}

void PanelItemShopMenu::ToHitEffectShop()
{
    Forget(OpenShop<PanelHitEffectItemShop>(CustomCategory::HitEffect, CustomItemKey::HitT20));
}

void PanelItemShopMenu::ToPurchaseHistory()
{
    Forget(Panels().OpenAsync(PanelKemuCoinTransitionHistory::PanelName, Transitions::SlideUp, {},
                              PanelOpenOption::Additive));
}

void PanelItemShopMenu::OpenHelp()
{
    Browser::Open(usecases::Links::CustomizeHelpLink());
}

void PanelItemShopMenu::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
