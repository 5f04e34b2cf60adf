#pragma once

#include "domain/player/Player.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Task.h"

#include <deque>
#include <memory>
#include <optional>

namespace kemu::application {

/// The live-message channel, as the application sees it.
class INotificationCenter
{
public:
    virtual ~INotificationCenter() = default;

    /// Ends once connected. From then on the channel follows the app's focus by itself.
    virtual Task<> ConnectAsync(QString host, QString authToken) = 0;
    /// The channel stays down, whatever the focus does, until it is connected again.
    virtual void Disconnect() = 0;
    virtual void StartHeartBeat(int playerId, const QString& deviceId) = 0;
    virtual void StopHeartBeat() = 0;
    /// Whether the channel is connected.
    virtual bool IsConnecting() const = 0;

    /// The sender, the chat room's id, the text and the local time of reception.
    Event<const domain::PlayerPtr&, int, const QString&, DateTime> OnReceiveChat;

    /// A chat message as the channel delivered it.
    struct ReceivedChat
    {
        domain::PlayerPtr Sender;
        int RoomId = 0;
        QString Text;
        DateTime ReceivedAt;
    };
    /// How many of the last chat messages the channel keeps.
    static constexpr std::size_t RememberedChats = 64;

    /// The last chat messages the channel delivered, oldest first, whoever took them.
    const std::deque<ReceivedChat>& ReceivedChats() const { return _receivedChats; }
    /// Since when, by this device's clock, the messages kept are every chat message that the channel
    /// delivered; none before it connected.
    const std::optional<DateTime>& DeliveringSince() const { return _deliveringSince; }

protected:
    /// The channel is connected again: what it delivered before lies beyond a break.
    void BeginDelivering(const DateTime& since)
    {
        _receivedChats.clear();
        _deliveringSince = since;
    }

    /// Keeps the message among the last ones, then raises `OnReceiveChat`.
    void ReceiveChat(const domain::PlayerPtr& sender, int roomId, const QString& text,
                     const DateTime& receivedAt)
    {
        _receivedChats.push_back(
            {.Sender = sender, .RoomId = roomId, .Text = text, .ReceivedAt = receivedAt});
        if (_receivedChats.size() > RememberedChats) {
            _deliveringSince = _receivedChats.front().ReceivedAt;
            _receivedChats.pop_front();
        }
        OnReceiveChat.Raise(sender, roomId, text, receivedAt);
    }

private:
    std::deque<ReceivedChat> _receivedChats;
    std::optional<DateTime> _deliveringSince;
};

using NotificationCenterPtr = std::shared_ptr<INotificationCenter>;

class INotificationCenterFactory
{
public:
    virtual ~INotificationCenterFactory() = default;

    /// A new, unconnected channel.
    virtual NotificationCenterPtr Create() = 0;
};

using NotificationCenterFactoryPtr = std::shared_ptr<INotificationCenterFactory>;

} // namespace kemu::application
