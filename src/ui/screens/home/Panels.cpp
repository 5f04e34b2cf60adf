/*
 * Registers the home screens' panel types in the table it is given, each with a string. The table
 * belongs to the caller, and the dashboard and the news panel are added under the same string.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/home/dashboard/PanelDashBoard.h"
#include "ui/screens/home/news/PanelNews.h"
#include "ui/screens/home/qr/Panel_QRScan.h"
#include "ui/screens/home/settings/PanelHelp.h"
#include "ui/screens/home/settings/PanelSetting.h"
#include "ui/screens/home/switcher/PanelSwitchPlayer.h"

namespace kemu::ui {

void ListHomePanels(PanelTable& table)
{
    table.Add<PanelDashBoard>(u"DashBoard"_s);
    table.Add<PanelNews>(u"DashBoard"_s);
    table.Add<PanelSetting>(u"Setting"_s);
    table.Add<PanelHelp>(u"Help"_s);
    table.Add<PanelSwitchPlayer>(u"SwitchPlayer"_s);
    table.Add<Panel_QRScan>(u"QRScan"_s);
}

} // namespace kemu::ui
