/*
 * Enters twelve screens in the panel table, each with a string that several may share. The two
 * menus are listed together with the screens that they open.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/customize/ItemShopPanel.h"
#include "ui/screens/customize/MyItemSelectPanel.h"
#include "ui/screens/customize/PanelCustomizeMenu.h"
#include "ui/screens/customize/PanelItemShopMenu.h"
#include "ui/screens/customize/PanelKemuCoinShop.h"
#include "ui/screens/customize/PanelKemuCoinTransitionHistory.h"

namespace kemu::ui {

void ListCustomizePanels(PanelTable& table)
{
    // The menu and the four my-item screens that its buttons open share one string.
    table.Add<PanelCustomizeMenu>(u"Customize"_s);
    table.Add<PanelMyBackgroundItemSelect>(u"Customize"_s);
    table.Add<PanelMyAwardItemSelect>(u"Customize"_s);
    table.Add<PanelMySoundItemSelect>(u"Customize"_s);
    table.Add<PanelMyHitEffectItemSelect>(u"Customize"_s);
    // Likewise for the shop menu, its four shops and the coin history.
    table.Add<PanelItemShopMenu>(u"ItemShop"_s);
    table.Add<PanelBackgroundItemShop>(u"ItemShop"_s);
    table.Add<PanelAwardItemShop>(u"ItemShop"_s);
    table.Add<PanelSoundItemShop>(u"ItemShop"_s);
    table.Add<PanelHitEffectItemShop>(u"ItemShop"_s);
    table.Add<PanelKemuCoinTransitionHistory>(u"ItemShop"_s);
    // Over whichever screen opens it: the coin button is in many top bars.
    table.Add<PanelKemuCoinShop>(u"KemuCoinShop"_s);
}

} // namespace kemu::ui
