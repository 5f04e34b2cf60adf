#pragma once

#include "domain/player/Player.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Task.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

    /// Raised each time the channel has connected, the first time and after each time it was down.
    Event<> OnConnected;

    /// A chat message as the channel delivered it.
    struct ReceivedChat
    {
        domain::PlayerPtr Sender;
        int RoomId = 0;
        QString Text;
        DateTime ReceivedAt;
    };
    /// A span, by this device's clock, while the channel was down.
    struct Break
    {
        DateTime From;
        DateTime To;
    };
    /// What the channel delivered of one room.
    struct RoomChats
    {
        /// Its last chat messages, oldest first.
        std::deque<ReceivedChat> Chats;
        /// Since when, by this device's clock, those are every chat message of the room that the channel
        /// delivered; none before it first connected.
        std::optional<DateTime> Since;
        /// The spans since then while the channel was down, oldest first: it delivered nothing made in them.
        std::vector<Break> Breaks;
    };
    /// How many of the last chat messages of each room the channel keeps, and of the breaks since.
    static constexpr std::size_t RememberedChats = 64;

    /// What the channel delivered of the room, whoever took it.
    RoomChats ReceivedChats(int roomId) const
    {
        if (const auto room = _rooms.find(roomId); room != _rooms.end()) {
            return room->second;
        }
        return {.Since = _deliveringSince, .Breaks = _breaks};
    }

protected:
    /// The channel is connected: once it has been down, what it delivers follows a break.
    void BeginDelivering(const DateTime& since)
    {
        if (!_deliveringSince) {
            _deliveringSince = since;
        } else if (const auto droppedAt = std::exchange(_droppedAt, std::nullopt)) {
            const Break down{.From = *droppedAt, .To = since};
            AddBreak(_deliveringSince, _breaks, down);
            for (auto& [roomId, room] : _rooms) {
                AddBreak(room.Since, room.Breaks, down);
                // What came before the new start of the record is no longer known to be all.
                std::erase_if(room.Chats,
                              [&](const ReceivedChat& chat) { return chat.ReceivedAt <= *room.Since; });
            }
        }
        OnConnected.Raise();
    }

    /// The channel is down, from `at` until it connects again.
    void EndDelivering(const DateTime& at)
    {
        if (_deliveringSince && !_droppedAt) {
            _droppedAt = at;
        }
    }

    /// Keeps the message among the last ones of its room, then raises `OnReceiveChat`.
    void ReceiveChat(const domain::PlayerPtr& sender, int roomId, const QString& text,
                     const DateTime& receivedAt)
    {
        RoomChats& room = _rooms.try_emplace(roomId, ReceivedChats(roomId)).first->second;
        room.Chats.push_back({.Sender = sender, .RoomId = roomId, .Text = text, .ReceivedAt = receivedAt});
        if (room.Chats.size() > RememberedChats) {
            room.Since = room.Chats.front().ReceivedAt;
            room.Chats.pop_front();
            std::erase_if(room.Breaks, [&](const Break& down) { return down.To <= *room.Since; });
        }
        OnReceiveChat.Raise(sender, roomId, text, receivedAt);
    }

private:
    /// Past as many breaks as are kept, the record starts again after the oldest.
    static void AddBreak(std::optional<DateTime>& since, std::vector<Break>& breaks, const Break& down)
    {
        breaks.push_back(down);
        if (breaks.size() > RememberedChats) {
            since = breaks.front().To;
            breaks.erase(breaks.begin());
        }
    }

    std::map<int, RoomChats> _rooms;
    std::optional<DateTime> _deliveringSince;
    std::vector<Break> _breaks;
    std::optional<DateTime> _droppedAt;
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
