/*
 * Enters the records panels in a PanelTable. The string given with each panel is shared by a group
 * and is no unique key: two panels each stand under "MatchHistory" and "FriendMatchHistory", three
 * under "PlayerProfile".
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/records/comparison/PanelComparison.h"
#include "ui/screens/records/detail/PanelMatchHistoryDetail.h"
#include "ui/screens/records/editor/PanelPlayerProfileEdit.h"
#include "ui/screens/records/friend/FriendMatchHistory.h"
#include "ui/screens/records/friend/PanelFriendMatchHistoryList.h"
#include "ui/screens/records/history/PanelDashBoardMatchHistoryList.h"
#include "ui/screens/records/profile/PanelPlayerProfile.h"

namespace kemu::ui {

void ListRecordsPanels(PanelTable& table)
{
    table.Add<PanelDashBoardMatchHistoryList>(u"MatchHistory"_s);
    table.Add<PanelMatchHistoryDetail>(u"MatchHistory"_s);
    table.Add<FriendMatchHistory>(u"FriendMatchHistory"_s);
    table.Add<PanelFriendMatchHistoryList>(u"FriendMatchHistory"_s);
    // The "PlayerProfile" group is entered as global, PanelComparison included, which closes
    // itself by its own name.
    table.AddGlobal<PanelPlayerProfile>(u"PlayerProfile"_s);
    table.AddGlobal<PanelComparison>(u"PlayerProfile"_s);
    table.AddGlobal<PanelPlayerProfileEdit>(u"PlayerProfile"_s);
}

} // namespace kemu::ui
