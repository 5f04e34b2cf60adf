/*
 * Shows the signed-in user's coin balance on a button, keeps it current and opens the coin shop.
 */
#include "ui/components/coins/KemuCoinButtonModel.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

void KemuCoinButtonModel::Activate()
{
    // Without a user the text and any earlier subscription stay as they are.
    if (!application::ApplicationMemoryCache::ExistLoginUser()) {
        return;
    }
    const auto user = application::ApplicationMemoryCache::LoginUser();
    const auto show = [this](int balance) { SetKemuCoinText(QString::number(balance)); };
    _balanceChanged = user->OnKemuCoinBalanceHasChanged.Subscribe(show);
    // The event reports only changes, so the present balance is set by hand.
    show(user->KemuCoin);
}

void KemuCoinButtonModel::OpenShop()
{
    ReportingFailures([] {
        Forget(Panels().OpenAsync(u"PanelKemuCoinShop"_s, u"SlideUp"_s, {}, PanelOpenOption::Additive));
    });
}

} // namespace kemu::ui
