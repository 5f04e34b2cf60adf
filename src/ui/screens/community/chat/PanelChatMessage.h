#pragma once

#include "platform/Event.h"
#include "requests/chat/ChatMessageRequests.h"
#include "ui/components/params/ChatMessageParam.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/community/chat/ChatMessageExtensions.h"
#include "ui/screens/community/chat/MessageScrollerController.h"

namespace kemu::ui {

/// One private chat room: its messages oldest first with their dates, older ones by a pull at the top, what
/// the player sends and what arrives live. While it is open it takes the channel's chat messages from the
/// toasts, and passes on those of other rooms.
class PanelChatMessage : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::ScrollerControllerBase* controller READ Controller CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    /// The other player.
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)
    /// What is typed, as it is typed.
    KEMU_PROPERTY(QString, inputText, InputText)
    KEMU_PROPERTY(bool, canSend, CanSend)
    KEMU_PROPERTY(bool, reportMenuOpen, ReportMenuOpen)

public:
    using Param = ChatMessageParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int RecordNum = 20;
    static constexpr int ItemCountPerPage = 30;

    MessageScrollerController* Controller() const { return _controller.get(); }
    LoadStatus* Load() const { return _load.get(); }

    Q_INVOKABLE void EditInput(const QString& text);
    /// Sends what is typed; one message at a time.
    Q_INVOKABLE void Send();
    Q_INVOKABLE void OpenProfile();
    Q_INVOKABLE void OpenReportMenu() { SetReportMenuOpen(true); }
    Q_INVOKABLE void CloseReportMenu() { SetReportMenuOpen(false); }
    Q_INVOKABLE void ReportPlayer();
    Q_INVOKABLE void SetListWidth(float width) { _controller->SetListWidth(width); }
    Q_INVOKABLE void Reload();
    /// Refused while the first load runs.
    Q_INVOKABLE void Back();

    /// From the channel: a message of this room joins the list, any other becomes a toast.
    void OnReceiveChat(const domain::PlayerPtr& author, int roomId, const QString& text, DateTime postedAt);

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
    void OnClose() override;

private:
    /// The room's newest page, as the opening and each reading again ask for it.
    std::shared_ptr<requests::FetchChatMessages> FirstPageRequest() const;
    Task<> FirstLoadAsync();
    void ShowFirstPage(const requests::FetchChatMessages& request, const requests::ChatMessageListPtr& loaded,
                       const DateTime& listening);
    /// The room's messages that the channel delivered before the room began to listen, oldest first.
    /// With `withTaken`, also those that the room took itself while an earlier load of it ran.
    ChatMessageExtensions::FirstPagePosts::Delivered DeliveredBefore(const DateTime& listening,
                                                                     bool withTaken) const;
    /// The channel is connected again: the room reads its first page again and adds what it missed.
    void OnChannelConnected();
    Task<> ReadAgainAsync();
    /// What the room shows last, once it shows anything.
    std::optional<QString> NewestLine() const;
    Task<std::vector<domain::ChatMessage>> LoadOlderAsync();
    void OnNextPageLoaded();
    Task<> SendAsync(QString text);
    void AddMessage(domain::ChatMessage message, bool live);
    /// The page's messages followed by those added since it was asked for.
    std::vector<domain::ChatMessage> WithAdded(std::vector<domain::ChatMessage> page) const;
    /// Takes the channel's chat messages from the toasts, on the channel held and on every later one.
    void AttachChat();
    /// Gives them back.
    void DetachChat();
    void UpdateCanSend() { SetCanSend(!_sending && !InputText().isEmpty()); }

    std::shared_ptr<MessageScrollerController> _controller = MakeViewModel<MessageScrollerController>();
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::optional<domain::ChatInfo> _chatInfo;
    std::function<void(const std::optional<QString>&)> _onClose;
    requests::ChatMessageListPtr _messages;
    /// Sent here or received live since the first page was asked for, in arrival order.
    std::vector<ChatMessageExtensions::AddedMessage> _additionalMessages;
    /// What the first page shows that a push or an answer coming after it may still be.
    ChatMessageExtensions::FirstPagePosts _firstPagePosts;
    /// Counts the rooms opened, so that what a room's task brings back late stays out of the next one.
    int _opening = 0;
    bool _firstLoadDone = false;
    bool _readingAgain = false;
    /// The channel connected again while the page was being read: it is read once more after.
    bool _readAgain = false;
    bool _backEnabled = false;
    bool _sending = false;
    bool _pagedOn = false;
    Subscription _receiveChat;
    Subscription _channelConnected;
    Subscription _centerCreated;
};

} // namespace kemu::ui
