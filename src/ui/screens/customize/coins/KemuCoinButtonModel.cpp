/*
 * Keeps the coin button's text equal to the signed-in user's balance and opens the coin shop on
 * top of the current screen.
 */
#include "ui/screens/customize/coins/KemuCoinButtonModel.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void KemuCoinButtonModel::Activate()
{
    // With nobody signed in, the text and any earlier subscription stay as they are.
    if (!application::ApplicationMemoryCache::ExistLoginUser()) {
        return;
    }
    const auto user = application::ApplicationMemoryCache::LoginUser();
    const auto show = [this](int balance) { SetKemuCoinText(QString::number(balance)); };
    _balanceChanged = user->OnKemuCoinBalanceHasChanged.Subscribe(show);
    // The present balance is shown directly, without waiting for a first change.
    show(user->KemuCoin);
}

void KemuCoinButtonModel::OpenShop()
{
    ReportingFailures([] {
        Forget(Panels().OpenAsync(PanelNames::KemuCoinShop, Transitions::SlideUp, {},
                                  PanelOpenOption::Additive));
    });
}

} // namespace kemu::ui
