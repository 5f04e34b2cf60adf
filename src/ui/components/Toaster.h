#pragma once

#include "application/INotificationCenter.h"

namespace kemu::ui {

/// Shows a toast for every chat message that arrives over the live channel.
class Toaster
{
public:
    /// The first call makes it listen to the held channel, and to every later one while it is subscribed.
    static Toaster& Instance();

    Toaster();
    Q_DISABLE_COPY_MOVE(Toaster)
    ~Toaster() = default;

    /// Subscribing again changes nothing: a message still brings one toast.
    void SubscribeReceiveChat();
    /// For the chat room, which handles the messages itself while it is open, on whatever channel.
    void UnSubscribeReceiveChat();

    /// The toast names the sender only.
    static void OnReceiveChat(const domain::PlayerPtr& player, int roomId, const QString& message,
                              DateTime postedAt);

private:
    void Attach();

    Subscription _receiveChat;
    Subscription _centerCreated;
    bool _subscribed = true;
};

} // namespace kemu::ui
