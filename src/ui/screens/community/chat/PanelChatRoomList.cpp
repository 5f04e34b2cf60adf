/*
 * Ties the server's pages of private rooms to the rows of a scroller, which calls back through the
 * hooks set in the constructor and in OnCreated. Opening the panel leaves edit mode and loads the
 * first page; pulls go through Refresh and LoadNextPage. `_chatRooms` holds the pages that paging
 * continues from and is replaced once a new first page has arrived, so a next-page load that spans
 * the swap can tell that its pages are out of date. Callbacks from the chat screen and the closing
 * dialog carry a room's id, since the rows may change meanwhile.
 */
#include "ui/screens/community/chat/PanelChatRoomList.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/MessageKeys.h"
#include "requests/Fetch.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/ChatMessageParam.h"
#include "ui/navigation/transitions/TransitionNames.h"

#include <algorithm>

namespace kemu::ui {

namespace {

constexpr auto EditText = "Edit"_L1;
constexpr auto CloseText = "Close"_L1;

} // namespace

PanelChatRoomList::PanelChatRoomList()
{
    SetEditCloseText(EditText);
    // Until a first page has arrived `_chatRooms` is null, which counts as having no next page.
    _controller->hasNextPage = [this] { return _chatRooms && _chatRooms->HasNextPage(); };
    _controller->Refresh = [this] { return Refresh(); };
    _controller->LoadNextPage = [this] { return LoadNextPage(); };
}

void PanelChatRoomList::OnCreated()
{
    // Both come after a load, when the panel may be gone.
    _controller->OnNextPageLoaded = Callback(this, &PanelChatRoomList::OnNextPageLoaded);
    _controller->OnListLoading = Callback(this, &PanelChatRoomList::SetSpinning);
}

void PanelChatRoomList::OnOpen(const PanelParam& /*param*/)
{
    // Edit mode is left before the load, because the reload gives its new rows the mode that
    // IsEdit() holds when they arrive.
    SwitchShowChatlistItemType(false);
    RefreshChatRoom();
}

void PanelChatRoomList::SwitchShowChatlistItemType(bool isEdit)
{
    SetIsEdit(isEdit);
    SetEditCloseText(isEdit ? CloseText : EditText);
    _controller->UpdateChatRoomListItemType(isEdit);
}

Task<requests::ChatRoomListPtr> PanelChatRoomList::GetChatListAsync() const
{
    return requests::FetchAsync(std::make_shared<requests::GetChatRoomList>(
        application::ApplicationMemoryCache::CurrentPlayer()->ID,
        domain::NameOf(domain::ChatRoomType::Private), storage::CSVCountriesRepository::Create(), OnePageNum,
        u"0"_s, 30));
}

Task<> PanelChatRoomList::RefreshChatRoomAsync()
{
    _controller->ShowListLoading();
    std::optional<requests::ChatRoomListPtr> rooms;
    try {
        rooms = co_await _load->Track(GetChatListAsync(),
                                      [](const auto& list) { return list->AllItems().empty(); });
    } catch (...) {
        // Closed here as well as on the normal path, or a failed load would leave the list's
        // loading display up.
        _controller->CloseListLoading();
        throw;
    }
    _controller->CloseListLoading();
    if (!rooms) {
        co_return;
    }
    _chatRooms = *rooms;
    _controller->ReplaceData(ChatRoomScrollerController::RowsOf(_chatRooms->AllItems()));
    // The mode is read after the wait, so a switch made during the load reaches the new rows too.
    _controller->UpdateChatRoomListItemType(IsEdit());
    _controller->ReDraw(0);
}

Task<std::vector<domain::ChatInfo>> PanelChatRoomList::Refresh()
{
    // The pages shown stay until new ones have arrived, so that a failure leaves the list as it was.
    const auto rooms =
        co_await _load->Track(GetChatListAsync(), [](const auto& list) { return list->AllItems().empty(); });
    if (!rooms) {
        co_return {};
    }
    _chatRooms = *rooms;
    auto all = _chatRooms->AllItems();
    // The caller gets an empty list both for no answer and for no rooms, so the rows are cleared
    // here, where the two can still be told apart.
    if (all.empty()) {
        _controller->ReplaceData({});
    }
    co_return all;
}

Task<std::vector<domain::ChatInfo>> PanelChatRoomList::LoadNextPage()
{
    // Cleared first, so that a pull that ends early or throws causes no jump in OnNextPageLoaded.
    _pagedOn = false;
    // This copy keeps the pages alive across the wait and is what the check after it compares
    // with.
    const requests::ChatRoomListPtr rooms = _chatRooms;
    if (!rooms || !rooms->HasNextPage()) {
        co_return {};
    }
    co_await rooms->LoadNextAsync(true);
    // A reload that ended meanwhile replaced the pages that this one follows.
    if (rooms != _chatRooms) {
        co_return {};
    }
    _pagedOn = true;
    co_return rooms->CurrentPageItems();
}

void PanelChatRoomList::OnNextPageLoaded()
{
    // The exchange uses up the flag, so one page moves the list once. Page 0 has no page before it
    // to keep in view.
    if (!std::exchange(_pagedOn, false) || !_chatRooms || _chatRooms->CurrentPage().Id() < 1) {
        return;
    }
    const auto& previous = _chatRooms->Page(_chatRooms->CurrentPage().Id() - 1).Items();
    if (previous.empty()) {
        return;
    }
    const auto last = std::make_shared<domain::ChatInfo>(previous.back().Item);
    const int index = _controller->FindDataIndex(ChatRoomListItemData(last));
    const auto inView =
        static_cast<int>(_controller->ViewPortSize().height() / ChatRoomListItemData::ItemHeight());
    // Brings the last room of the previous page near the bottom of the view: at row 19, with six
    // whole rows fitting, the list jumps to row 13. A row less than one view from the top gives 0.
    _controller->JumpTo(std::max(0, index - inView), false);
}

// Null when no row shows the room, as after a reload that came back without it.
std::shared_ptr<domain::ChatInfo> PanelChatRoomList::FindRoom(int roomId) const
{
    const auto& rows = _controller->Items();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& item) { return item.ChatRoom()->RoomId == roomId; });
    return row != rows.end() ? row->ChatRoom() : nullptr;
}

void PanelChatRoomList::OpenRoom(int roomId)
{
    const auto room = FindRoom(roomId);
    if (!room) {
        return;
    }
    const auto closed = Callback(this, &PanelChatRoomList::OnCloseMessage);
    Forget(Panels().OpenAsGlobalAsync(
        ChatMessageParam{
            .ChatInfo = *room,
            .OnClose = [closed, roomId](const std::optional<QString>& newest) { closed(roomId, newest); }},
        Transitions::SlideUp));
}

void PanelChatRoomList::OnCloseMessage(int roomId, const std::optional<QString>& newest)
{
    _controller->UpdateUnreadCountToAllRead(roomId, newest);
}

void PanelChatRoomList::DeleteRoom(int roomId)
{
    // The room of the tapped row, whatever the row shows by the time the player agrees.
    const auto confirmed = Callback(this, &PanelChatRoomList::OnCloseChatRoom);
    Forget(PanelUtility::OpenSelectMessageModal(
        LocalizedString::Get(Table::Message, LocalizeKey::Message::MessageDelete),
        {Table::Label, LocalizeKey::Label::DeleteRoom}, {Table::Label, LocalizeKey::Label::Cancel},
        [confirmed, roomId] { confirmed(roomId); }));
}

void PanelChatRoomList::OnCloseChatRoom(int roomId)
{
    Forget(CloseChatRoomAsync(roomId));
}

Task<> PanelChatRoomList::CloseChatRoomAsync(int roomId)
{
    // A failed or refused close leaves the list alone; a successful one reloads it from the first
    // page.
    if (co_await CloseChatRoomRequest(roomId)) {
        co_await RefreshChatRoomAsync();
    }
}

Task<bool> PanelChatRoomList::CloseChatRoomRequest(int roomId) const
{
    try {
        co_return co_await requests::FetchAsync(std::make_shared<requests::ClosePrivateChatRoom>(
            application::ApplicationMemoryCache::CurrentPlayer(), roomId));
    } catch (...) {
        // A room that stays open says so by staying in the list.
        co_return false;
    }
}

void PanelChatRoomList::Back()
{
    Forget(Panels().BackAsync(QString(Transitions::SlideOut), true));
}

} // namespace kemu::ui
