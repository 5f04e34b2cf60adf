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
#include <ranges>

namespace kemu::ui {

namespace Cache = application::ApplicationMemoryCache;
namespace Holder = application::NotificationCenterHolder;

void PanelChatMessage::OnCreated()
{
    _controller->hasNextPage = [this] { return _older && _older->HasNextPage(); };
    _controller->OnLoadNext = [this] { return LoadOlderAsync(); };
    _controller->OnNextPageLoaded = Callback(this, &PanelChatMessage::OnNextPageLoaded);
}

void PanelChatMessage::OnOpen(const PanelParam& param)
{
    ++_opening;
    _backEnabled = false;
    _firstLoadDone = false;
    _reading = false;
    _readAgain = false;
    _sending = false;
    _older = nullptr;
    _posts.clear();
    _live.clear();
    _readsAsked = 0;
    _pagedOn = false;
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

std::shared_ptr<requests::FetchChatMessages> PanelChatMessage::NewestPageRequest() const
{
    return std::make_shared<requests::FetchChatMessages>(
        _chatInfo ? _chatInfo->RoomId : 0, Cache::CurrentPlayer()->ID, RecordNum, ItemCountPerPage);
}

Task<> PanelChatMessage::FirstLoadAsync()
{
    const int opening = _opening;
    _reading = true;
    const int readsAsked = ++_readsAsked;
    try {
        const std::optional<requests::ChatMessageListPtr> loaded =
            co_await _load->Track(requests::FetchAsync(NewestPageRequest()),
                                  [](const auto& messages) { return messages->AllItems().empty(); });
        if (!loaded || opening != _opening) {
            co_return;
        }
        TakeRead(*loaded, readsAsked);
    } catch (...) {
        if (opening == _opening) {
            // The room can still be left; its messages go back to the toasts meanwhile.
            _reading = false;
            _backEnabled = true;
            DetachChat();
        }
        throw;
    }
    _firstLoadDone = true;
    _backEnabled = true;
    _reading = false;
    // What arrived while the page loaded may or may not be on it.
    if (_readAgain || !_live.empty()) {
        Forget(ReadAsync());
    }
}

Task<> PanelChatMessage::ReadAsync()
{
    _readAgain = true;
    if (_reading || !_firstLoadDone) {
        co_return;
    }
    const int opening = _opening;
    _reading = true;
    std::exception_ptr failure;
    // Each round is asked for by what arrived during the one before: there are no more rounds than lines.
    while (!failure && std::exchange(_readAgain, false)) {
        const int readsAsked = ++_readsAsked;
        try {
            const requests::ChatMessageListPtr read = co_await requests::FetchAsync(NewestPageRequest());
            while (read->HasNextPage() &&
                   std::ranges::none_of(read->CurrentPageItems(),
                                        [this](const auto& post) { return Holds(post); })) {
                co_await read->LoadNextAsync(true);
            }
            if (opening != _opening) {
                co_return;
            }
            TakeRead(read, readsAsked);
        } catch (...) {
            failure = std::current_exception();
        }
        if (opening != _opening) {
            co_return;
        }
        // A line that arrived while the page was read may or may not be on it.
        _readAgain = _readAgain || !_live.empty();
    }
    _reading = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void PanelChatMessage::TakeRead(const requests::ChatMessageListPtr& read, int readsAsked)
{
    const std::vector<domain::ChatMessage> posts = read->AllItemsReverse();
    const auto onRead = [&](const RoomLine& line) {
        return std::ranges::any_of(posts, [&](const auto& post) { return post.IsSamePost(line.Message); });
    };
    // The room keeps what lies before the read's span. A read that meets nothing the room holds is all of it.
    const auto met = std::ranges::find_if(_posts, onRead);
    if (met == _posts.end()) {
        _older = read;
    }
    std::vector<RoomLine> held(_posts.begin(), met);
    for (const domain::ChatMessage& post : posts) {
        if (std::ranges::none_of(held, [&](const RoomLine& line) { return line.Message.IsSamePost(post); })) {
            held.push_back({.Message = post, .ReadsAsked = readsAsked});
        }
    }
    // A post sent from here whose answer came after the read was asked for may be newer than the read.
    for (const RoomLine& line : std::ranges::subrange(met, _posts.end())) {
        if (line.ReadsAsked >= readsAsked && !onRead(line)) {
            held.push_back(line);
        }
    }
    _posts = std::move(held);
    std::erase_if(_live, [&](const RoomLine& line) { return line.ReadsAsked < readsAsked; });
    ShowLines();
}

bool PanelChatMessage::Holds(const domain::ChatMessage& post) const
{
    return std::ranges::any_of(_posts, [&](const RoomLine& line) { return line.Message.IsSamePost(post); });
}

std::vector<domain::ChatMessage> PanelChatMessage::Lines() const
{
    std::vector<domain::ChatMessage> lines;
    lines.reserve(_posts.size() + _live.size());
    for (const std::vector<RoomLine>* part : {&_posts, &_live}) {
        std::ranges::transform(*part, std::back_inserter(lines), &RoomLine::Message);
    }
    return lines;
}

void PanelChatMessage::ShowLines()
{
    std::vector<domain::ChatMessage> lines = Lines();
    const std::vector<domain::ChatMessage>& shown = _controller->AllMessages();
    // A line shows the same where only what its time does not show differs: the server's copy of a line that
    // arrived a moment ago leaves it sliding in.
    const auto alike = [](const domain::ChatMessage& one, const domain::ChatMessage& other) {
        constexpr qint64 TicksPerMinute = 60LL * 10'000'000;
        return one.IsMyPost == other.IsMyPost && one.PostedBy->ID == other.PostedBy->ID &&
               one.Content == other.Content &&
               one.PostedAt.ToLocal().Ticks() / TicksPerMinute ==
                   other.PostedAt.ToLocal().Ticks() / TicksPerMinute;
    };
    _load->Show(lines.empty());
    if (std::ranges::equal(lines, shown, alike)) {
        return;
    }
    if (!shown.empty() && lines.size() == shown.size() + 1 &&
        std::equal(shown.begin(), shown.end(), lines.begin(), alike)) {
        _controller->AddNewRow(std::move(lines.back()));
        return;
    }
    _controller->ReplaceMessages(std::move(lines));
    _controller->ReDraw(1);
}

Task<std::vector<domain::ChatMessage>> PanelChatMessage::LoadOlderAsync()
{
    _pagedOn = false;
    const requests::ChatMessageListPtr list = _older;
    if (!list || !list->HasNextPage()) {
        co_return {};
    }
    co_await list->LoadNextAsync(true);
    if (list != _older) {
        co_return {};
    }
    std::vector<RoomLine> older;
    for (const domain::ChatMessage& post : std::views::reverse(list->CurrentPageItems())) {
        if (!Holds(post)) {
            older.push_back({.Message = post});
        }
    }
    _posts.insert(_posts.begin(), std::make_move_iterator(older.begin()),
                  std::make_move_iterator(older.end()));
    _pagedOn = true;
    co_return Lines();
}

void PanelChatMessage::OnNextPageLoaded()
{
    if (!std::exchange(_pagedOn, false) || !_older || _older->CurrentPage().Id() < 1) {
        return;
    }
    // The oldest message shown before the pull stays where it was, at the top.
    const auto& previous = _older->Page(_older->CurrentPage().Id() - 1).Items();
    const int row = previous.empty() ? -1 : _controller->FindMessage(previous.back().Item);
    _controller->JumpTo(std::max(row, 0), false);
}

void PanelChatMessage::AttachChat()
{
    Toaster::Instance().UnSubscribeReceiveChat();
    if (const auto center = Holder::Center()) {
        _receiveChat = center->OnReceiveChat.Subscribe(Callback(this, &PanelChatMessage::OnReceiveChat));
        // The channel delivered nothing while it was down.
        _channelConnected = center->OnConnected.Subscribe([this] { Forget(ReadAsync()); });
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
    _live.push_back(
        {.Message = domain::ChatMessage(Cache::CurrentPlayer()->ID, text, postedAt, author, roomId),
         .ReadsAsked = _readsAsked});
    if (_firstLoadDone) {
        ShowLines();
    }
    // The server's copy takes its place: the channel may repeat a line, or bring one that the room has read.
    Forget(ReadAsync());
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
    // A read may have brought it first.
    if (!Holds(*sent)) {
        _posts.push_back({.Message = *sent, .ReadsAsked = _readsAsked});
        ShowLines();
    }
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

void PanelChatMessage::Back()
{
    if (!_backEnabled) {
        Console::Write(LogType::Warning, u"PanelMessage can't back until finish initialized."_s);
        return;
    }
    DetachChat();
    if (const auto onClose = std::exchange(_onClose, nullptr)) {
        const std::vector<domain::ChatMessage> lines = Lines();
        onClose(lines.empty() ? std::nullopt : std::optional(lines.back().Content));
    }
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

} // namespace kemu::ui
