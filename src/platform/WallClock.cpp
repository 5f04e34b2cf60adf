/*
 * Supplies the current time and time zone, either from the system or from overrides. The overrides
 * are one process-wide object, so resetting the process state drops them; its mutex guards every
 * read and write.
 */
#include "platform/WallClock.h"

#include "platform/DateTime.h"
#include "platform/ProcessState.h"

namespace kemu {

namespace {

struct Overrides
{
    std::mutex Lock;
    std::optional<DateTime> Now;
    std::optional<QTimeZone> Zone;
};

} // namespace

DateTime WallClock::UtcNow()
{
    auto& overrides = ProcessWide<Overrides>();
    const std::scoped_lock lock(overrides.Lock);
    return overrides.Now ? *overrides.Now
                         : DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

QTimeZone WallClock::Zone()
{
    auto& overrides = ProcessWide<Overrides>();
    const std::scoped_lock lock(overrides.Lock);
    if (overrides.Zone)
        return *overrides.Zone;
    // Asked anew at each call, with UTC standing in when the system's zone is not valid.
    const QTimeZone system = QTimeZone::systemTimeZone();
    return system.isValid() ? system : QTimeZone::utc();
}

void WallClock::SetNow(const std::optional<DateTime>& now)
{
    // Converted before the lock is taken: the mutex is not recursive, so a conversion that asked
    // for Zone() under it would deadlock.
    const auto utc = now ? std::optional(now->ToUtc()) : std::nullopt;
    auto& overrides = ProcessWide<Overrides>();
    const std::scoped_lock lock(overrides.Lock);
    overrides.Now = utc;
}

void WallClock::SetZone(const QTimeZone& zone)
{
    auto& overrides = ProcessWide<Overrides>();
    const std::scoped_lock lock(overrides.Lock);
    overrides.Zone = zone;
}

} // namespace kemu
