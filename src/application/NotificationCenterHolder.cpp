#include "application/NotificationCenterHolder.h"

#include "platform/ProcessState.h"

namespace kemu::application {

namespace {

struct Held
{
    NotificationCenterPtr Center;
    std::function<void()> OnCenterCreated;
};

} // namespace

NotificationCenterPtr NotificationCenterHolder::Center()
{
    return ProcessWide<Held>().Center;
}

void NotificationCenterHolder::SetNotificationCenter(NotificationCenterPtr center)
{
    Held& held = ProcessWide<Held>();
    held.Center = std::move(center);
    if (const auto listener = held.OnCenterCreated)
        listener();
}

void NotificationCenterHolder::SetOnCenterCreated(std::function<void()> listener)
{
    ProcessWide<Held>().OnCenterCreated = std::move(listener);
}

void NotificationCenterHolder::ShutDown()
{
    if (const NotificationCenterPtr center = Center()) {
        center->StopHeartBeat();
        center->Disconnect();
    }
}

} // namespace kemu::application
