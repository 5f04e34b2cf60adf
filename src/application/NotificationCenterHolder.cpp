#include "application/NotificationCenterHolder.h"

#include "platform/ProcessState.h"

namespace kemu::application {

namespace {

struct HeldCenter
{
    NotificationCenterPtr Center;
    std::function<void()> OnCenterCreated;
};

} // namespace

NotificationCenterPtr NotificationCenterHolder::Center()
{
    return ProcessWide<HeldCenter>().Center;
}

void NotificationCenterHolder::SetNotificationCenter(NotificationCenterPtr center)
{
    HeldCenter& held = ProcessWide<HeldCenter>();
    held.Center = std::move(center);
    if (const auto listener = held.OnCenterCreated)
        listener();
}

void NotificationCenterHolder::SetOnCenterCreated(std::function<void()> listener)
{
    ProcessWide<HeldCenter>().OnCenterCreated = std::move(listener);
}

void NotificationCenterHolder::ShutDown()
{
    if (const NotificationCenterPtr center = Center()) {
        center->StopHeartBeat();
        center->Disconnect();
    }
}

} // namespace kemu::application
