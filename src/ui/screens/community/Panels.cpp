/*
 * Registers the community panels in the table that it is given, each by its type and a name.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/community/blocks/PanelBlockList.h"
#include "ui/screens/community/chat/PanelChatMessage.h"
#include "ui/screens/community/chat/PanelChatRoomList.h"
#include "ui/screens/community/friends/PanelFriend.h"
#include "ui/screens/community/ranking/PanelRankingBoard.h"
#include "ui/screens/community/ranking/PanelRankingBoardSelect.h"
#include "ui/screens/community/ranking/PanelRankingList.h"
#include "ui/screens/community/search/PanelPlayerSearch.h"
#include "ui/screens/community/search/PanelRankSelect.h"

namespace kemu::ui {

void ListCommunityPanels(PanelTable& table)
{
    table.Add<PanelFriend>(u"Friend"_s);
    table.Add<PanelBlockList>(u"BlockList"_s);
    table.Add<PanelChatRoomList>(u"ChatRoomList"_s);
    // Registered through AddGlobal, unlike the other panels here.
    table.AddGlobal<PanelChatMessage>(u"ChatMessage"_s);
    // One name may serve several panels: the three ranking panels share theirs, and so do the
    // player search and the rank selection below. The type is what tells such entries apart.
    table.Add<PanelRankingList>(u"Ranking"_s);
    table.Add<PanelRankingBoard>(u"Ranking"_s);
    table.Add<PanelRankingBoardSelect>(u"Ranking"_s);
    table.Add<PanelPlayerSearch>(u"PlayerSearch"_s);
    table.Add<PanelRankSelect>(u"PlayerSearch"_s);
}

} // namespace kemu::ui
