#include "ui/navigation/PanelTable.h"
#include "ui/screens/records/history/PanelDashBoardMatchHistoryList.h"
#include "ui/screens/records/profile/PanelPlayerProfile.h"

namespace kemu::ui {

void ListRecordsPanels(PanelTable& table)
{
    table.Add<PanelDashBoardMatchHistoryList>(u"MatchHistory"_s);
    table.AddGlobal<PanelPlayerProfile>(u"PlayerProfile"_s);
}

} // namespace kemu::ui
