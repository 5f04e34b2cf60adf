#pragma once

#include "requests/chat/ChatRoomRequests.h"
#include "ui/components/params/PanelNames.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/community/chat/ChatRoomScrollerController.h"

namespace kemu::ui {

/// The current player's private chat rooms, 20 at a time: the next ones by a pull at the end, all of them
/// afresh by a pull at the top. In edit mode every row offers to close its room.
class PanelChatRoomList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::ScrollerControllerBase* controller READ Controller CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    KEMU_PROPERTY(bool, isEdit, IsEdit)
    /// The list's own busy indicator, for a reload of rooms on show.
    KEMU_PROPERTY(bool, spinning, Spinning)
    /// The edit button's label, the same in every language.
    KEMU_PROPERTY(QString, editCloseText, EditCloseText)

public:
    static constexpr auto PanelName = PanelNames::ChatRoomList;
    static constexpr int OnePageNum = 20;

    PanelChatRoomList();

    ChatRoomScrollerController* Controller() const { return _controller.get(); }
    LoadStatus* Load() const { return _load.get(); }

    Q_INVOKABLE void SwitchShowChatlistItemType(bool isEdit);
    Q_INVOKABLE void RefreshChatRoom() { Forget(RefreshChatRoomAsync()); }
    /// Opens the room in the chat screen, in either mode.
    Q_INVOKABLE void OpenRoom(int roomId);
    /// Asks before closing the room.
    Q_INVOKABLE void DeleteRoom(int roomId);
    Q_INVOKABLE static void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    Task<requests::ChatRoomListPtr> GetChatListAsync() const;
    Task<> RefreshChatRoomAsync();
    Task<std::vector<domain::ChatInfo>> Refresh();
    Task<std::vector<domain::ChatInfo>> LoadNextPage();
    void OnNextPageLoaded();
    void OnCloseMessage(int roomId, const std::optional<QString>& newest);
    void OnCloseChatRoom(int roomId);
    Task<> CloseChatRoomAsync(int roomId);
    Task<bool> CloseChatRoomRequest(int roomId) const;
    std::shared_ptr<domain::ChatInfo> FindRoom(int roomId) const;

    std::shared_ptr<ChatRoomScrollerController> _controller = MakeViewModel<ChatRoomScrollerController>();
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    /// The pages of the latest first page that arrived.
    requests::ChatRoomListPtr _chatRooms;
    /// Whether the latest pull at the end brought a page, after which the rows seen before stay in view.
    bool _pagedOn = false;
};

} // namespace kemu::ui
