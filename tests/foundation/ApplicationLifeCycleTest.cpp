/*
 * Feeds raw focus and pause signals from the system into the application life cycle and records
 * which events subscribers hear. The two signals overlap, and only a real change of state may be
 * passed on.
 */
#include "foundation/ApplicationLifeCycle.h"

#include "platform/AppEvents.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

TEST(ApplicationLifeCycle, EachChangeIsHeardOnce)
{
    QStringList heard;
    auto& lifeCycle = ApplicationLifeCycle::Instance();
    // Declared after the list, so these handles are destroyed before the object their handlers
    // write to.
    const Subscription subscriptions[] = {
        lifeCycle.OnFocus.Subscribe([&] { heard << u"focus"_s; }),
        lifeCycle.OnPaused.Subscribe([&] { heard << u"paused"_s; }),
        lifeCycle.OnQuit.Subscribe([&] { heard << u"quit"_s; }),
    };
    AppEvents& system = AppEvents::Instance();

    // Nothing is heard here, as the application already counts as focused. Losing focus and then
    // pausing gives a single "paused", and the two signals for coming back give a single "focus".
    system.NotifyFocus(true);
    system.NotifyFocus(false);
    system.NotifyPause(true);
    system.NotifyPause(false);
    system.NotifyFocus(true);
    system.NotifyPause(true);
    system.Quitting.Raise();

    EXPECT_EQ(heard.join(u' '), u"paused focus paused quit"_s);
}

} // namespace
} // namespace kemu::test
