#pragma once

#include "domain/social/Chat.h"
#include "ui/components/Notify.h"
#include "ui/components/lists/ChatListItemData.h"
#include "ui/components/lists/ScrollerController.h"

namespace kemu::ui {

/// The rooms of the chat room list: a refresh by a pull at the top, the next rooms by a pull at the end.
class ChatRoomScrollerController : public kemu::ui::ScrollerController<ChatRoomListItemData>
{
public:
    using Rooms = std::vector<domain::ChatInfo>;
    using RoomLoader = std::function<Task<Rooms>()>;

    ChatRoomScrollerController();

    RoomLoader LoadNextPage;
    RoomLoader Refresh;
    std::function<bool()> hasNextPage;
    /// Turns the list's own busy indicator on and off.
    std::function<void(bool)> OnListLoading;

    void ShowListLoading() override { Notify(OnListLoading, true); }
    void CloseListLoading() override { Notify(OnListLoading, false); }

    /// Redraws the rows where they are, with or without their delete buttons.
    void UpdateChatRoomListItemType(bool isEdit);
    /// Marks the room read, with its newest line when one is given, without asking the server.
    void UpdateUnreadCountToAllRead(int roomId, const std::optional<QString>& newest = std::nullopt);
    /// Shows the rows as they now are, without moving them.
    void ReDrawInPlace();

    static Data RowsOf(Rooms rooms);

protected:
    bool EnablePullToLoadNextPage() const override { return true; }
    bool EnablePullToRefresh() const override { return true; }
    bool HasNextPage() const override { return hasNextPage && hasNextPage(); }

private:
    static Task<Data> Run(RoomLoader loader);
};

} // namespace kemu::ui
