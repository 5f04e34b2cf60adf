/*
 * Keeps one channel for the whole process, together with the event that announces a new one.
 */
#include "application/NotificationCenterHolder.h"

#include "platform/ProcessState.h"

namespace kemu::application {

namespace {

struct HeldCenter
{
    NotificationCenterPtr Center;
    Event<> CenterCreated;
};

} // namespace

NotificationCenterPtr NotificationCenterHolder::Center()
{
    return ProcessWide<HeldCenter>().Center;
}

void NotificationCenterHolder::SetNotificationCenter(NotificationCenterPtr center)
{
    HeldCenter& held = ProcessWide<HeldCenter>();
    // Stored before the event is raised, so a listener that calls `Center` gets the new channel.
    held.Center = std::move(center);
    held.CenterCreated.Raise();
}

Subscription NotificationCenterHolder::OnCenterCreated(std::function<void()> listener)
{
    return ProcessWide<HeldCenter>().CenterCreated.Subscribe(std::move(listener));
}

void NotificationCenterHolder::ShutDown()
{
    // The local pointer keeps the channel alive through both calls. The channel stays held
    // afterwards, disconnected.
    if (const NotificationCenterPtr center = Center()) {
        center->StopHeartBeat();
        center->Disconnect();
    }
}

} // namespace kemu::application
