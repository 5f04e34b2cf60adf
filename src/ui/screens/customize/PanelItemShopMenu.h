#pragma once

#include "domain/customize/CustomItemKey.h"
#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The way to the four category shops, the coin history and the help page.
class PanelItemShopMenu : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = PanelNames::ItemShopMenu;

    Q_INVOKABLE void ToBackgroundShop();
    Q_INVOKABLE void ToAwardShop();
    Q_INVOKABLE void ToSoundShop();
    Q_INVOKABLE void ToHitEffectShop();
    Q_INVOKABLE static void ToPurchaseHistory();
    Q_INVOKABLE static void OpenHelp();
    Q_INVOKABLE static void Back();

private:
    /// Refreshes the balance and fetches the player's choices first.
    template <typename Shop>
    Task<> OpenShop(domain::CustomCategory category, domain::CustomItemKey key);
};

} // namespace kemu::ui
