#pragma once

#include "platform/Event.h"
#include "requests/chat/ChatMessageRequests.h"
#include "ui/components/params/ChatMessageParam.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/community/chat/MessageScrollerController.h"

namespace kemu::ui {

/// One private chat room: its messages oldest first with their dates, older ones by a pull at the top, what
/// the player sends and what arrives live. While it is open it takes the channel's chat messages from the
/// toasts, and passes on those of other rooms.
///
/// What it shows are the server's posts, known by their ids. A line of the channel, which names no id, shows
/// at once at the end and stands until the room reads the server's newest posts again, which it does after
/// each such line and each time the channel is back: the read replaces the lines that arrived before it was
/// asked for, and reads back until it meets a post that the room holds, so that nothing posted meanwhile is
/// missed.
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
    /// A post of the server, or a line of the channel, with how many reads the room had asked for when it
    /// joined: a read covers what joined before it was asked for.
    struct RoomLine
    {
        domain::ChatMessage Message;
        int ReadsAsked = 0;
    };

    /// The room's newest page, as the opening and each reading again ask for it.
    std::shared_ptr<requests::FetchChatMessages> NewestPageRequest() const;
    Task<> FirstLoadAsync();
    /// Reads the newest page, and back page by page until a post that the room holds or the room's start;
    /// once more while lines arrived meanwhile. A read asked for while one runs joins it.
    Task<> ReadAsync();
    /// The read's posts replace what the room showed over the span that it covers.
    void TakeRead(const requests::ChatMessageListPtr& read, int readsAsked);
    bool Holds(const domain::ChatMessage& post) const;
    /// The server's posts, then the lines of the channel that no read covers yet.
    std::vector<domain::ChatMessage> Lines() const;
    void ShowLines();
    Task<std::vector<domain::ChatMessage>> LoadOlderAsync();
    void OnNextPageLoaded();
    Task<> SendAsync(QString text);
    /// Takes the channel's chat messages from the toasts, on the channel held and on every later one.
    void AttachChat();
    /// Gives them back.
    void DetachChat();
    void UpdateCanSend() { SetCanSend(!_sending && !InputText().isEmpty()); }

    std::shared_ptr<MessageScrollerController> _controller = MakeViewModel<MessageScrollerController>();
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::optional<domain::ChatInfo> _chatInfo;
    std::function<void(const std::optional<QString>&)> _onClose;
    /// The pages back from the oldest post held, for a pull at the top.
    requests::ChatMessageListPtr _older;
    /// The server's posts that the room holds, oldest first, each once: a span of the room without a gap.
    std::vector<RoomLine> _posts;
    /// What the channel delivered since the last read was asked for, in arrival order.
    std::vector<RoomLine> _live;
    int _readsAsked = 0;
    /// Counts the rooms opened, so that what a room's task brings back late stays out of the next one.
    int _opening = 0;
    bool _firstLoadDone = false;
    bool _reading = false;
    bool _readAgain = false;
    bool _backEnabled = false;
    bool _sending = false;
    bool _pagedOn = false;
    Subscription _receiveChat;
    Subscription _channelConnected;
    Subscription _centerCreated;
};

} // namespace kemu::ui
