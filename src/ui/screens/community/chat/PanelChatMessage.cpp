#include "ui/screens/community/chat/PanelChatMessage.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/NotificationCenterHolder.h"
#include "domain/social/PlayerRelationShip.h"
#include "foundation/localization/ErrorKeys.h"
#include "foundation/localization/LabelKeys.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/Console.h"
#include "requests/Fetch.h"
#include "requests/social/RelationshipRequests.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/Toaster.h"
#include "ui/components/players/PlayerProfiles.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/account/Links.h"

#include <algorithm>
#include <iterator>

namespace kemu::ui {

namespace Cache = application::ApplicationMemoryCache;
namespace Holder = application::NotificationCenterHolder;

void PanelChatMessage::OnCreated()
{
    _controller->hasNextPage = [this] { return _messages && _messages->HasNextPage(); };
    _controller->OnLoadNext = [this] { return LoadOlderAsync(); };
    _controller->OnNextPageLoaded = Callback(this, &PanelChatMessage::OnNextPageLoaded);
}

void PanelChatMessage::OnOpen(const PanelParam& param)
{
    ++_opening;
    _backEnabled = false;
    _firstLoadDone = false;
    _readingAgain = false;
    _readAgain = false;
    _sending = false;
    _messages = nullptr;
    _pagedOn = false;
    _additionalMessages.clear();
    _firstPagePosts = {};
    _controller->ClearAll();
    _load->Reset();
    SetInputText({});
    UpdateCanSend();
    SetReportMenuOpen(false);
    if (const auto* opened = param.As<Param>()) {
        _chatInfo = opened->ChatInfo;
        _onClose = opened->OnClose;
    }
    SetPlayer({_chatInfo ? _chatInfo->Player : nullptr});
    // Taken before the first page is asked for, so that no message falls between the page and the channel.
    AttachChat();
    Forget(FirstLoadAsync());
}

void PanelChatMessage::OnClose()
{
    DetachChat();
}

std::shared_ptr<requests::FetchChatMessages> PanelChatMessage::FirstPageRequest() const
{
    return std::make_shared<requests::FetchChatMessages>(
        _chatInfo ? _chatInfo->RoomId : 0, Cache::CurrentPlayer()->ID, RecordNum, ItemCountPerPage);
}

Task<> PanelChatMessage::FirstLoadAsync()
{
    const int opening = _opening;
    const DateTime listening = DateTime::UtcNow();
    const auto list = FirstPageRequest();
    try {
        const std::optional<requests::ChatMessageListPtr> loaded = co_await _load->Track(
            requests::FetchAsync(list), [](const auto& messages) { return messages->AllItems().empty(); });
        if (loaded && opening == _opening) {
            ShowFirstPage(*list, *loaded, listening);
        }
    } catch (...) {
        if (opening == _opening) {
            // The room can still be left; its messages go back to the toasts meanwhile.
            _backEnabled = true;
            DetachChat();
        }
        throw;
    }
}

void PanelChatMessage::ShowFirstPage(const requests::FetchChatMessages& request,
                                     const requests::ChatMessageListPtr& loaded, const DateTime& listening)
{
    _messages = loaded;
    const std::vector<domain::ChatMessage> page = _messages->AllItemsReverse();
    // The page tells the server's time, the channel this device's: both are compared in this device's.
    _firstPagePosts = {page, listening, ChatMessageExtensions::ServerAhead(request.FirstPageClock(), page),
                       DeliveredBefore(listening, false)};
    _firstPagePosts.DropFrom(_additionalMessages);
    std::vector<domain::ChatMessage> shown = WithAdded(page);
    _load->Show(shown.empty());
    _controller->ReplaceMessages(std::move(shown));
    _controller->ReDraw(1);
    _firstLoadDone = true;
    _backEnabled = true;
    if (std::exchange(_readAgain, false)) {
        Forget(ReadAgainAsync());
    }
}

ChatMessageExtensions::FirstPagePosts::Delivered PanelChatMessage::DeliveredBefore(const DateTime& listening,
                                                                                   bool withTaken) const
{
    ChatMessageExtensions::FirstPagePosts::Delivered delivered;
    const auto center = Holder::Center();
    if (!center || !_chatInfo) {
        return delivered;
    }
    application::INotificationCenter::RoomChats room = center->ReceivedChats(_chatInfo->RoomId);
    delivered.Since = room.Since;
    delivered.Breaks = std::move(room.Breaks);
    for (const application::INotificationCenter::ReceivedChat& chat : room.Chats) {
        if (!chat.Sender || chat.ReceivedAt.ToUtc() > listening.ToUtc()) {
            continue;
        }
        domain::ChatMessage message(Cache::CurrentPlayer()->ID, chat.Text, chat.ReceivedAt, chat.Sender,
                                    chat.RoomId);
        // What the room took while an earlier load of it ran is among its own messages.
        if (withTaken ||
            std::ranges::none_of(_additionalMessages, [&](const ChatMessageExtensions::AddedMessage& added) {
                return added.Live && added.Message.Equals(message);
            })) {
            delivered.Messages.push_back(std::move(message));
        }
    }
    return delivered;
}

Task<> PanelChatMessage::ReadAgainAsync()
{
    const int opening = _opening;
    _readingAgain = true;
    const DateTime listening = DateTime::UtcNow();
    // What joins from here on arrived while the page loaded.
    const std::size_t joined = _additionalMessages.size();
    const auto list = FirstPageRequest();
    std::exception_ptr failure;
    requests::ChatMessageListPtr loaded;
    try {
        loaded = co_await requests::FetchAsync(list);
    } catch (...) {
        failure = std::current_exception();
    }
    if (opening != _opening) {
        co_return;
    }
    _readingAgain = false;
    if (failure) {
        if (std::exchange(_readAgain, false)) {
            Forget(ReadAgainAsync());
        }
        std::rethrow_exception(failure);
    }
    const std::vector<domain::ChatMessage> page = loaded->AllItemsReverse();
    ChatMessageExtensions::FirstPagePosts posts{
        page, listening, ChatMessageExtensions::ServerAhead(list->FirstPageClock(), page),
        DeliveredBefore(listening, true)};
    std::vector<domain::ChatMessage> shown = _messages->AllItemsReverse();
    std::vector<ChatMessageExtensions::AddedMessage> arrived;
    for (std::size_t index = 0; index < _additionalMessages.size(); ++index) {
        const ChatMessageExtensions::AddedMessage& added = _additionalMessages[index];
        if (!added.Live) {
            shown.push_back(added.Message);
        } else if (index >= joined) {
            arrived.push_back(added);
        }
    }
    std::vector<domain::ChatMessage> unshown = posts.Unshown(shown, std::move(arrived));
    _firstPagePosts = std::move(posts);
    if (!unshown.empty()) {
        // Before what arrived meanwhile, which was made after them.
        std::vector<ChatMessageExtensions::AddedMessage> missed;
        missed.reserve(unshown.size());
        for (domain::ChatMessage& message : unshown) {
            missed.push_back({.Message = std::move(message)});
        }
        _additionalMessages.insert(_additionalMessages.begin() + static_cast<std::ptrdiff_t>(joined),
                                   std::make_move_iterator(missed.begin()),
                                   std::make_move_iterator(missed.end()));
        _load->Show(false);
        _controller->ReplaceMessages(WithAdded(_messages->AllItemsReverse()));
        _controller->ReDraw(1);
    }
    if (std::exchange(_readAgain, false)) {
        Forget(ReadAgainAsync());
    }
}

void PanelChatMessage::OnChannelConnected()
{
    // The channel delivered nothing while it was down: the page tells what came meanwhile.
    if (!_firstLoadDone || _readingAgain) {
        _readAgain = true;
        return;
    }
    Forget(ReadAgainAsync());
}

Task<std::vector<domain::ChatMessage>> PanelChatMessage::LoadOlderAsync()
{
    _pagedOn = false;
    const requests::ChatMessageListPtr list = _messages;
    if (!list || !list->HasNextPage()) {
        co_return {};
    }
    co_await list->LoadNextAsync(true);
    if (list != _messages) {
        co_return {};
    }
    _pagedOn = true;
    co_return WithAdded(list->AllItemsReverse());
}

std::vector<domain::ChatMessage> PanelChatMessage::WithAdded(std::vector<domain::ChatMessage> page) const
{
    std::ranges::transform(_additionalMessages, std::back_inserter(page),
                           &ChatMessageExtensions::AddedMessage::Message);
    return page;
}

void PanelChatMessage::OnNextPageLoaded()
{
    if (!std::exchange(_pagedOn, false) || !_messages || _messages->CurrentPage().Id() < 1) {
        return;
    }
    // The oldest message shown before the pull stays where it was, at the top.
    const auto& previous = _messages->Page(_messages->CurrentPage().Id() - 1).Items();
    const int row = previous.empty() ? -1 : _controller->FindMessage(previous.back().Item);
    _controller->JumpTo(std::max(row, 0), false);
}

void PanelChatMessage::AttachChat()
{
    Toaster::Instance().UnSubscribeReceiveChat();
    if (const auto center = Holder::Center()) {
        _receiveChat = center->OnReceiveChat.Subscribe(Callback(this, &PanelChatMessage::OnReceiveChat));
        _channelConnected =
            center->OnConnected.Subscribe(Callback(this, &PanelChatMessage::OnChannelConnected));
    }
    // A sign-in again makes a new channel; the room keeps listening on it.
    _centerCreated = Holder::OnCenterCreated(Callback(this, &PanelChatMessage::AttachChat));
}

void PanelChatMessage::DetachChat()
{
    if (!_receiveChat && !_centerCreated) {
        return;
    }
    _receiveChat.Reset();
    _channelConnected.Reset();
    _centerCreated.Reset();
    Toaster::Instance().SubscribeReceiveChat();
}

void PanelChatMessage::OnReceiveChat(const domain::PlayerPtr& author, int roomId, const QString& text,
                                     DateTime postedAt)
{
    if (!_chatInfo || roomId != _chatInfo->RoomId) {
        Toaster::OnReceiveChat(author, roomId, text, postedAt);
        return;
    }
    AddMessage(domain::ChatMessage(Cache::CurrentPlayer()->ID, text, postedAt, author, roomId), true);
}

void PanelChatMessage::AddMessage(domain::ChatMessage message, bool live)
{
    ChatMessageExtensions::AddedMessage added{.Message = std::move(message), .Live = live};
    if (!_firstLoadDone) {
        _additionalMessages.push_back(std::move(added));
        return;
    }
    // A push or an answer slower than the first page may bring a post that the page shows already.
    if (_firstPagePosts.Take(added)) {
        return;
    }
    _load->Show(false);
    _controller->AddNewRow(added.Message);
    _additionalMessages.push_back(std::move(added));
}

void PanelChatMessage::EditInput(const QString& text)
{
    SetInputText(text);
    UpdateCanSend();
}

void PanelChatMessage::Send()
{
    if (_sending || InputText().isEmpty() || !_chatInfo) {
        return;
    }
    Forget(SendAsync(InputText()));
}

Task<> PanelChatMessage::SendAsync(QString text)
{
    const int opening = _opening;
    _sending = true;
    UpdateCanSend();
    std::exception_ptr failure;
    std::optional<domain::ChatMessage> sent;
    try {
        sent = co_await requests::FetchAsync(
            std::make_shared<requests::PostMessage>(Cache::CurrentPlayer()->ID, _chatInfo->RoomId, text));
    } catch (...) {
        failure = std::current_exception();
    }
    if (opening != _opening) {
        co_return;
    }
    _sending = false;
    UpdateCanSend();
    if (failure) {
        // Either way what was typed stays, to be sent once the block is lifted.
        if (ExceptionAs<application::BlockedFriendship>(failure)) {
            co_await PanelUtility::OpenMessageModal(
                {Table::Error, LocalizeKey::Error::UnabletoSendMessageYouAreBlocked},
                {Table::Label, LocalizeKey::Label::OK});
            co_return;
        }
        if (ExceptionAs<application::BlockingFriendship>(failure)) {
            co_await PanelUtility::OpenMessageModal(
                {Table::Error, LocalizeKey::Error::UnabletoSendMessageBlockingPlayer},
                {Table::Label, LocalizeKey::Label::OK});
            co_return;
        }
        std::rethrow_exception(failure);
    }
    AddMessage(*sent, false);
    // Only what went out leaves the input: what was typed meanwhile stays.
    const QString typed = InputText();
    EditInput(typed.startsWith(text) ? typed.mid(text.size()) : typed);
}

void PanelChatMessage::OpenProfile()
{
    if (_chatInfo && _chatInfo->Player) {
        Forget(PlayerProfiles::OpenWithRelationShip(_chatInfo->Player));
    }
}

void PanelChatMessage::ReportPlayer()
{
    SetReportMenuOpen(false);
    Browser::Open(usecases::Links::InSelectedLanguage(BuildSettings::Current().PlayerReportPage));
}

void PanelChatMessage::Reload()
{
    AttachChat();
    Forget(FirstLoadAsync());
}

std::optional<QString> PanelChatMessage::NewestLine() const
{
    if (!_additionalMessages.empty()) {
        return _additionalMessages.back().Message.Content;
    }
    if (_messages && !_messages->AllItems().empty()) {
        return _messages->AllItems().front().Content;
    }
    return std::nullopt;
}

void PanelChatMessage::Back()
{
    if (!_backEnabled) {
        Console::Write(LogType::Warning, u"PanelMessage can't back until finish initialized."_s);
        return;
    }
    DetachChat();
    if (const auto onClose = std::exchange(_onClose, nullptr)) {
        onClose(NewestLine());
    }
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

} // namespace kemu::ui
