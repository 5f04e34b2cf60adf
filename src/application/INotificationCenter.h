#pragma once

#include "domain/player/Player.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Task.h"

#include <memory>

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

    /// Raised each time the channel has connected, the first time and after each time it was down: what was
    /// posted meanwhile came over no channel.
    Event<> OnConnected;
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
