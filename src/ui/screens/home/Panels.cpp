#include "ui/navigation/PanelTable.h"
#include "ui/screens/home/dashboard/PanelDashBoard.h"
#include "ui/screens/home/switcher/PanelSwitchPlayer.h"

namespace kemu::ui {

void ListHomePanels(PanelTable& table)
{
    table.Add<PanelDashBoard>(u"DashBoard"_s);
    table.Add<PanelSwitchPlayer>(u"SwitchPlayer"_s);
}

} // namespace kemu::ui
