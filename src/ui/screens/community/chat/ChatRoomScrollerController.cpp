/*
 * Loads chat rooms into rows on a pull, and changes rows already loaded without a request.
 */
#include "ui/screens/community/chat/ChatRoomScrollerController.h"

#include <algorithm>

namespace kemu::ui {

ChatRoomScrollerController::ChatRoomScrollerController()
{
    // The loader is looked up at each pull, so it can be set after construction.
    PullToLoadNext = [this] { return Run(LoadNextPage); };
    PullToRefresh = [this] { return Run(Refresh); };
}

Task<ChatRoomScrollerController::Data> ChatRoomScrollerController::Run(RoomLoader loader)
{
    // An unset loader gives no rows. The coroutine holds its own copy of the loader while it
    // waits.
    co_return loader ? RowsOf(co_await loader()) : Data();
}

ChatRoomScrollerController::Data ChatRoomScrollerController::RowsOf(Rooms rooms)
{
    Data rows;
    rows.reserve(rooms.size());
    for (domain::ChatInfo& room : rooms) {
        rows.emplace_back(std::make_shared<domain::ChatInfo>(std::move(room)));
    }
    return rows;
}

void ChatRoomScrollerController::UpdateChatRoomListItemType(bool isEdit)
{
    for (const auto& row : Items()) {
        row.ChatRoom()->IsEdit = isEdit;
    }
    ReDrawInPlace();
}

void ChatRoomScrollerController::UpdateUnreadCountToAllRead(int roomId, const std::optional<QString>& newest)
{
    // A room that is not loaded is passed over without a redraw.
    const auto row =
        std::ranges::find_if(Items(), [&](const auto& room) { return room.ChatRoom()->RoomId == roomId; });
    if (row != Items().end()) {
        row->ChatRoom()->AllRead();
        if (newest) {
            row->ChatRoom()->Message = *newest;
        }
        ReDrawInPlace();
    }
}

void ChatRoomScrollerController::ReDrawInPlace()
{
    const float range = ContentSize() - static_cast<float>(ViewPortSize().height());
    // ReDraw takes a share of the scrollable range: content of 1000 in a view of 600 leaves 400,
    // so position 100 gives 0.25. Content that fits gives 0, which avoids a division by zero.
    ReDraw(range > 0 ? CurrentScrollPosition() / range : 0);
}

} // namespace kemu::ui
