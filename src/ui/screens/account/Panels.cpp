#include "ui/navigation/PanelTable.h"
#include "ui/screens/account/player/PanelEditPlayerModal.h"
#include "ui/screens/account/player/Panel_EditPlayer.h"

namespace kemu::ui {

void ListAccountPanels(PanelTable& table)
{
    table.Add<Panel_EditPlayer>(u"EditPlayer"_s);
    table.Add<PanelEditPlayerModal>(u"EditPlayer"_s);
}

} // namespace kemu::ui
