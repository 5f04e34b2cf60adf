#include "ui/navigation/PanelTable.h"

namespace kemu::ui {

void ListPlayDataPanels(PanelTable& table)
{
    (void)table;
}

} // namespace kemu::ui
